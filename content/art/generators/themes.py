"""Writes the theme backgrounds as OUT_DIR/themes/<id>.svg. Their names are in content/texts/themes.yaml."""

import sys
from pathlib import Path

import _land as land
import _scenes as scenes
from _moods import (AUTUMN, DAWN, DUSK, GOLDEN, JADE, MIST, MORNING, NIGHT, NOON, SPRING, SUMMER, SUNSET, WIDTH, WINTER,
                    Landscape)

# By theme id: scene, light, season, whether it is mirrored.
THEMES = (
    (scenes.garden, JADE, SPRING, False),
    (scenes.karst_river, MORNING, SUMMER, False),
    (scenes.pagoda_hill, SUNSET, AUTUMN, False),
    (scenes.bamboo_grove, MORNING, SUMMER, False),
    (scenes.lantern_town, DUSK, SPRING, False),
    (scenes.lotus_pond, DAWN, SUMMER, False),
    (scenes.snowy_peaks, NOON, WINTER, False),
    (scenes.arched_bridge, MORNING, SPRING, False),
    (scenes.rice_terraces, GOLDEN, AUTUMN, False),
    (scenes.waterfall, MORNING, SUMMER, False),
    (scenes.moon_gate, NIGHT, SPRING, False),
    (scenes.coast, NOON, SUMMER, False),
    (scenes.desert, SUNSET, SUMMER, False),
    (scenes.garden, GOLDEN, AUTUMN, True),
    (scenes.bamboo_grove, NIGHT, SUMMER, True),
    (scenes.pagoda_hill, DAWN, SPRING, True),
    (scenes.karst_river, SUNSET, SUMMER, True),
    (scenes.arched_bridge, DUSK, WINTER, True),
    (scenes.rice_terraces, MORNING, SUMMER, True),
    (scenes.lotus_pond, NIGHT, SUMMER, True),
    (scenes.waterfall, GOLDEN, AUTUMN, True),
    (scenes.lantern_town, MIST, SPRING, True),
    (scenes.snowy_peaks, DAWN, WINTER, True),
    (scenes.coast, SUNSET, SUMMER, True),
    (scenes.moon_gate, GOLDEN, AUTUMN, True),
    (scenes.desert, DUSK, SUMMER, True),
    (scenes.karst_river, MIST, SPRING, False),
    (scenes.arched_bridge, SUNSET, AUTUMN, False),
    (scenes.bamboo_grove, MIST, WINTER, False),
    (scenes.lotus_pond, NOON, SUMMER, False),
    (scenes.pagoda_hill, NIGHT, WINTER, False),
    (scenes.rice_terraces, DAWN, SPRING, False),
    (scenes.waterfall, DUSK, SPRING, False),
    (scenes.moon_gate, MORNING, WINTER, False),
    (scenes.coast, NIGHT, SUMMER, False),
    (scenes.garden, DAWN, WINTER, False),
    (scenes.snowy_peaks, JADE, WINTER, False),
    (scenes.lantern_town, NIGHT, WINTER, True),
)


def paint(theme_id):
    """The SVG text of one theme."""
    scene, light, season, mirrored = THEMES[theme_id]
    picture = Landscape(light, season, seed=theme_id)
    with picture.at(WIDTH if mirrored else 0, 0, flip=mirrored):
        scene(picture)
        land.weather(picture)
    land.vignette(picture)
    return picture.svg()


def main():
    folder = Path(sys.argv[1]) / "themes"
    folder.mkdir(parents=True, exist_ok=True)
    for theme_id in range(len(THEMES)):
        (folder / f"{theme_id}.svg").write_text(paint(theme_id), encoding="utf-8")


if __name__ == "__main__":
    main()
