"""The programs that measure.py runs: one with a window, which reports its frames, and the driver."""

import contextlib
import json
import os
import subprocess
import time
from pathlib import Path

PATIENCE = 30  # Seconds.


class Program:
    """A child process that takes lines and gives lines of JSON. It is ended on leaving a `with` block."""

    def __init__(self, command):
        self.name = Path(command[0]).name
        self.launched = time.monotonic()
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def send(self, line):
        self.process.stdin.write(line + "\n")

    def read(self):
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"{self.name} ended with code {self.process.wait()}")
        return json.loads(line)

    def resident_mib(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(status.split("VmRSS:")[1].split()[0]) / 1024

    def processor_seconds(self):
        """Of all its threads so far, in and out of the kernel."""
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        user, system = int(fields[11]), int(fields[12])
        return (user + system) / os.sysconf("SC_CLK_TCK")

    def processor_nanoseconds(self):
        """Of the threads that it runs now, so far: the time the scheduler counts each on a core."""
        total = 0
        for task in Path(f"/proc/{self.process.pid}/task").iterdir():
            with contextlib.suppress(FileNotFoundError, ProcessLookupError):
                total += int((task / "schedstat").read_text().split()[0])
        return total


class Game(Program):
    """The real game in a real window; see window/Probe.cpp."""

    # What the probe writes only when it changes, once the game has loaded.
    SITUATION = ("top", "tiles", "takesTaps")

    def __init__(self, build, saves):
        super().__init__([build / "tessaly-probe", "--data-dir", saves, "--size", "540x960", "--lang", "en"])
        self.situation = {}

    def read(self):
        """A frame, with the situation of the last frame that gave one where it gives none."""
        frame = {**self.situation, **super().read()}
        self.situation = {key: frame[key] for key in self.SITUATION if key in frame}
        return frame

    def frames_until(self, done):
        """The frames up to and including the first one for which `done` holds."""
        frames = [self.read()]
        while not done(frames[-1]):
            frames.append(self.read())
            if frames[-1]["at"] - frames[0]["at"] > PATIENCE:
                raise RuntimeError(f"the game is stuck at {frames[-1]}")
        return frames

    def do(self, command, seconds):
        """The frames of the `seconds` after a command."""
        self.send(command)
        end = time.monotonic() + seconds
        return self.frames_until(lambda frame: frame["at"] >= end)


class Driver(Program):
    """The game without a display, on a simulated clock; see docs/driver.md."""

    # What a player who buys nothing, and keeps the theme, taps to get from one board to the next.
    WAY_ON = ("Ad.close", "HowToPlayView.close", "gotItBtnBottom", "gotItBtnTop", "normalMidGetButton",
              "normalGetButton", "getCoinBtn", ".closeBtn", ".closeButton", ".close", "nextLevelBtn",
              "startGameButton")

    def __init__(self, build, saves):
        super().__init__([build / "tessaly-drive", "--data-dir", saves])

    def do(self, command):
        self.send(command)
        answer = self.read()
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def reach_board(self):
        """Taps through whatever lies before the next board, drawing each screen on the way."""
        for _ in range(4 * PATIENCE):
            self.do("draw")
            state = self.do("state")
            if state["gameState"] == "Running" and state["windows"] == ["GameViewUI"] and not state["ad"]:
                return state
            controls = [control["id"] for control in state["controls"] if control["reachable"]]
            way_on = [control for ending in self.WAY_ON for control in controls if control.endswith(ending)]
            if way_on:
                self.do(f"tap {way_on[0]}")
            self.do("wait 1")
        raise RuntimeError(f"no way on from {state['windows']} by {controls}")

    def enter_level(self, level):
        self.do(f"console EnterLevel {level}")
        return self.reach_board()
