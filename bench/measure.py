"""Measures the game beside a bare window, against its targets. Needs a display: scripts/measure gives it one."""

import argparse
import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

from programs import Driver, Game, Program

LEVEL = 100
FULL_BOARD = 144
FIRST_LEVEL_OF_FULL_BOARDS = 150
LEVELS_PLAYED = 200
LEVEL_OF_A_WIN = 30  # Its win saves the player record, the pass and the weekly tasks as one.
LEVEL_OF_LONG_THEME = 5601  # No theme is unlocked in the levels that are played from here.
RESTING_SECONDS = 5
# The processor time of the game is measured with the software driver drawing on this many threads, as on a
# phone with four big cores, unless LP_NUM_THREADS says otherwise. Elsewhere it draws with a thread a core.
DRAWING_THREADS = "4"
WINDOWS = ("ShopView", "PassMainView", "CalendarChallengeView", "ThemeView", "TaskView", "SettingViewUI")


@contextlib.contextmanager
def drawing_threads(threads):
    """Lets the programs started inside it draw on that many threads, unless LP_NUM_THREADS is set already."""
    before = os.environ.get("LP_NUM_THREADS")
    os.environ.setdefault("LP_NUM_THREADS", threads)
    try:
        yield
    finally:
        if before is None:
            del os.environ["LP_NUM_THREADS"]


def first_screen(frame):
    return "top" in frame and frame["drawn"]


def takes_taps(frame):
    return frame.get("takesTaps", False)


def board_or_ad(frame):
    return frame["top"] == "Ad" or (frame["tiles"] > 0 and takes_taps(frame))


def milliseconds(frames, key="seconds"):
    return [1000 * frame[key] for frame in frames]


class Measurement:
    """Each public method is a section of the report."""

    def __init__(self, build, scratch, runs):
        self.build = build
        self.scratch = scratch
        self.runs = runs
        self.missed = []
        self.returning = self._play_to_level()

    def launch(self):
        """From starting the process to a swapped frame, in turns; in brackets the main thread's work."""
        bare, games = [], {"first launch": [], "returning player": []}
        for _ in range(1 + self.runs):
            with Program([self.build / "bare-window"]) as window:
                frame = window.read()
            bare.append((1000 * (frame["at"] - window.launched), 1000 * frame["cpuSoFar"]))
            games["first launch"].append(self._time_launch(self._saves()))
            games["returning player"].append(self._time_launch(self._saves(self.returning)))
        # The first round only fills the caches of files and shaders.
        yardstick, work = map(median, zip(*bare[1:]))
        self._row("bare window: first frame", yardstick, f"ms ({work:.0f})")
        for name, runs in games.items():
            first, screen, playable, work = map(median, zip(*runs[1:]))
            self._row(f"{name}: first frame", first, "ms")
            self._row(f"{name}: first screen", screen, f"ms ({work:.0f})")
            self._row(f"{name}: entry animation after that", playable - screen, "ms")
            self._row(f"{name}: first screen / bare window", screen / yardstick, "x", target=1.8)

    def memory(self):
        """Resident memory in a real window."""
        with Program([self.build / "bare-window"]) as window:
            print(f"  drawn by {window.read()['renderer']}")
            bare = window.resident_mib()
        with self._at_home() as game:
            self._deal(game, "tap HomePageUI.startGameButton")
            self._clear_pairs(game, 3)
            on_board = game.resident_mib()
        self._row("bare window", bare, "MiB")
        self._row(f"level {LEVEL}", on_board, "MiB")
        self._row("above the bare window", on_board - bare, "MiB", target=150)

    def frames(self):
        """Whole frames that are drawn in a real window, from input to the end of the swap, with the processor time
        of the process and the pixels painted or copied for each. A speck in a corner changes every frame, so that a
        board at rest is drawn; uncovered, the window is also told that it lost its picture before every frame."""
        level = self._find_full_board()
        with self._at_home() as game:
            self._deal(game, "tap HomePageUI.startGameButton")
            self._deal(game, f"console EnterLevel {level}")
            game.do("mark", 1)
            plays = (("at rest", lambda: game.do("", 3)),
                     ("at rest, uncovered every frame", lambda: game.do("redraw on", 3) + game.do("redraw off", 0)),
                     ("clearing pairs", lambda: self._clear_pairs(game, 6)))
            for name, play in plays:
                began = game.processor_seconds()
                offered = play()
                work = 1000 * (game.processor_seconds() - began) / len(offered)
                frames = [frame for frame in offered if frame["drawn"]]
                times = sorted(milliseconds(frames))
                screens = median(frame["screens"] for frame in frames)
                target = None if "uncovered" in name else 6
                self._row(f"{frames[0]['tiles']} tiles, {name}: median", median(times), "ms", target=target)
                self._row("  95th percentile", times[len(times) * 95 // 100], "ms")
                self._row("  processor time of the process", work, "ms")
                self._row("  painted or copied, median", screens, "screens")

    def rest(self):
        """Processor time of the whole game as a share of one core, on the home page and on a board at rest, with
        the software driver drawing on four threads."""
        with drawing_threads(DRAWING_THREADS), self._at_home() as game:
            game.do("", 1)
            self._row("home page", self._processor_share(game), "% of a core", target=40)
            self._deal(game, "tap HomePageUI.startGameButton")
            game.do("", 1)
            self._row("a board at rest", self._processor_share(game), "% of a core", target=3)
            self._row("  the same, read in nanoseconds", self._fine_processor_share(game), "% of a core",
                      target=1)

    def hitches(self):
        """The longest frame when something happens for the first time, and the main thread's work in it."""
        with self._at_home() as game:
            self._longest("dealing from the home page", self._deal(game, "tap HomePageUI.startGameButton"))
            self._longest("the first pairs", self._clear_pairs(game, 2))
            self._longest("the pause window", game.do("back", 1))
            game.do("back", 1)
            self._longest("dealing again", self._deal(game, f"console EnterLevel {LEVEL + 1}"))
            self._longest("winning", game.do("console WinLevel", 5))
            # The windows of a win are made by now, so what is left of its longest frame is mostly its saves.
            self._deal(game, f"console EnterLevel {LEVEL_OF_A_WIN}")
            self._longest(f"winning again, at level {LEVEL_OF_A_WIN}", game.do("console WinLevel", 5))
        for window in WINDOWS:
            with self._at_home() as game:
                self._longest(window, game.do(f"open {window}", 1))

    def levels(self):
        """Resident memory of the driver as it plays level after level on one theme, drawing each screen."""
        with Driver(self.build, self._saves(self.returning)) as driver:
            driver.reach_board()
            driver.enter_level(LEVEL_OF_LONG_THEME)
            resident = []
            for _ in range(LEVELS_PLAYED):
                driver.do("solve")
                state = driver.reach_board()
                resident.append(driver.resident_mib())
        if state["level"] != LEVEL_OF_LONG_THEME + LEVELS_PLAYED or state["problems"]:
            raise RuntimeError(f"the run ended at level {state['level']} with problems {state['problems']}")
        for played in (1, *range(25, LEVELS_PLAYED + 1, 25)):
            self._row(f"after {played} levels", resident[played - 1], "MiB")
        self._row("growth after the 25th", resident[-1] - resident[24], "MiB", target=5)

    def driver(self):
        """An hour of frames on a running board, undrawn."""
        with Driver(self.build, self._saves(self.returning)) as driver:
            driver.reach_board()
            began = time.monotonic()
            driver.do("wait 3600")
            seconds = time.monotonic() - began
            state = driver.do("state")
        if state["gameState"] != "Running" or state["ad"]:
            raise RuntimeError("the board did not run for the whole hour")
        self._row("an hour takes", seconds, "s")

    def bench(self):
        """tessaly-bench: the deals of all levels, and frames off screen."""
        output = subprocess.run([self.build / "tessaly-bench", "--benchmark_format=json"], check=True, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
        for result in json.loads(output)["benchmarks"]:
            name = result["name"].split("/iterations")[0]
            if "median_ms" in result:
                deal = name == "DealLevel"
                self._row(f"{name}: median", result["median_ms"], "ms", target=2 if deal else None)
                self._row("  99th percentile", result["p99_ms"], "ms", target=8 if deal else None)
            else:
                self._row(f"{name}: mean", result["real_time"], "ms", target=8 if "drawn" in name else 1)
                self._row("  most draw calls", result["most_draw_calls"], "", target=20)
                if "screens_filled" in result:
                    self._row("  painted or copied, mean", result["screens_filled"], "screens")

    def _saves(self, original=None):
        folder = tempfile.mkdtemp(dir=self.scratch)
        return shutil.copytree(original, folder, dirs_exist_ok=True) if original else folder

    def _play_to_level(self):
        """The saves of a player at LEVEL who has seen today's announcements."""
        saves = self._saves()
        for visit in range(3):
            with Driver(self.build, saves) as driver:
                driver.reach_board()
                if visit == 0:
                    driver.enter_level(LEVEL)
                driver.do("quit")
        return saves

    def _find_full_board(self):
        with Driver(self.build, self._saves(self.returning)) as driver:
            driver.reach_board()
            level = FIRST_LEVEL_OF_FULL_BOARDS
            while len(driver.enter_level(level)["tiles"]) != FULL_BOARD:
                level += 1
        return level

    def _time_launch(self, saves):
        with Game(self.build, saves) as game:
            frames = game.frames_until(takes_taps)
        moments = frames[0], next(filter(first_screen, frames)), frames[-1]
        return [1000 * (frame["at"] - game.launched) for frame in moments] + [1000 * moments[1]["cpuSoFar"]]

    def _at_home(self):
        game = Game(self.build, self._saves(self.returning))
        game.frames_until(takes_taps)
        game.do("", 1)
        return game

    @staticmethod
    def _processor_share(game):
        began, spent = time.monotonic(), game.processor_seconds()
        game.do("", RESTING_SECONDS)
        return 100 * (game.processor_seconds() - spent) / (time.monotonic() - began)

    @staticmethod
    def _fine_processor_share(game):
        """As `_processor_share`, from the scheduler's own count, which a share of about 1% needs: the ticks
        of 10 ms that the other reads are a step of 0.2% over its 5 s."""
        began, spent = time.monotonic_ns(), game.processor_nanoseconds()
        game.do("", RESTING_SECONDS)
        return 100 * (game.processor_nanoseconds() - spent) / (time.monotonic_ns() - began)

    @staticmethod
    def _deal(game, command):
        frames = game.do(command, 1) + game.frames_until(board_or_ad)
        if frames[-1]["top"] == "Ad":
            frames += game.do("", 1) + game.do("tap Ad.close", 1) + game.frames_until(board_or_ad)
        return frames + game.do("", 1)

    @staticmethod
    def _clear_pairs(game, pairs):
        before = game.read()["tiles"]
        frames = [frame for _ in range(pairs) for frame in game.do("pair", 0.7)]
        if frames[-1]["tiles"] == before:
            raise RuntimeError("no pair was cleared")
        return frames

    def _longest(self, name, frames):
        work = max(milliseconds(frames, "cpu"))
        self._row(name, max(milliseconds(frames)), f"ms ({work:.1f})", target=33)

    def _row(self, name, value, unit, target=None):
        verdict = "" if target is None else f"at most {target}: {'met' if value <= target else 'MISSED'}"
        if target is not None and value > target:
            self.missed.append(name)
        print(f"  {name:<48}{value:9.2f} {unit:<12}{verdict}".rstrip(), flush=True)


def main():
    sections = [name for name in vars(Measurement) if not name.startswith("_")]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sections", nargs="*", help=f"any of {', '.join(sections)} [all]")
    parser.add_argument("--runs", type=int, default=15, help="launches of each program [15]")
    parser.add_argument("--build", type=Path, default=Path("build"), help="the build folder [build]")
    parser.add_argument("--scratch", type=Path, help="where the saves are kept [the temporary folder]; on a tmpfs "
                        "flushing them to the disk costs nothing")
    options = parser.parse_args()
    if unknown := set(options.sections) - set(sections):
        parser.error(f"unknown section {unknown.pop()}")

    with tempfile.TemporaryDirectory(prefix="tessaly-measure-", dir=options.scratch) as scratch:
        measurement = Measurement(options.build.resolve(), scratch, options.runs)
        for name in options.sections or sections:
            section = getattr(measurement, name)
            print(f"\n{name} (load {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores). {section.__doc__}", flush=True)
            section()
    if measurement.missed:
        sys.exit(f"\nMissed: {'; '.join(measurement.missed)}")


if __name__ == "__main__":
    main()
