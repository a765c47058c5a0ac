#!/usr/bin/env python3
"""Start-up benchmark of the console program.

Runs the program several times, each time with empty settings in a fresh
temporary home, and measures
  - the time from starting the process to the first paint of its first main
    window (the program logs that moment; the log goes to the console for
    the benchmark), seen from outside and as the program counts it from main,
  - the resident memory (VmRSS) of the idle program with that one window,
    a few seconds after it was painted,
  - the program's processor time (all threads) at the first paint and when
    idle, which a loaded machine changes far less than the wall times.
Goals: under 400 ms and under 80 MB on a developer machine.

Usage (from the repository root, after a build):
  benchmarks/startup/startup_benchmark.py [--runs 10] [--build-dir build]
      [--platform xcb|offscreen] [--idle-seconds 3]
With --platform xcb (the default when Xvfb is installed) each run gets its
own Xvfb display. The chat-server addresses point at a closed local port,
so nothing leaves the machine.
"""

import argparse
import os
import struct
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MARKER = re.compile(r"First main window painted (\d+) ms after the program started")


def find_program(build_dir):
    for root, _dirs, files in os.walk(build_dir):
        if "operator_console_desktop_app" in files:
            path = os.path.join(root, "operator_console_desktop_app")
            if os.access(path, os.X_OK):
                return path
    sys.exit("operator_console_desktop_app not found below " + build_dir)


def console_logger_config_hex():
    """The settings' hexadecimal form of the logger configuration that writes
    Info lines to the console only: format version 1, console on, file off,
    severity 3, 1 MiB files, 10 files, no filter, an empty filter text."""
    return struct.pack("<BBBBqiBi", 1, 1, 0, 3, 1048576, 10, 0, 0).hex()


def read_cpu_ms(pid):
    """Processor time (user and system, all threads) the process has used so
    far: on a loaded machine the wall times also count other processes' turns."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def read_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def start_xvfb():
    display_fd_r, display_fd_w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(display_fd_w), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                            pass_fds=(display_fd_w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(display_fd_w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(display_fd_r, 16)
        if not chunk:
            break
        number += chunk
    os.close(display_fd_r)
    return xvfb, ":" + number.decode().strip()


def one_run(program, platform, idle_seconds, settings_text):
    home = tempfile.mkdtemp(prefix="oc-bench-")
    runtime = tempfile.mkdtemp(prefix="oc-run-", dir="/tmp")
    os.chmod(runtime, 0o700)
    config_dir = os.path.join(home, ".config", "Quorvane")
    os.makedirs(config_dir)
    with open(os.path.join(config_dir, "QuorvaneConsole.conf"), "w") as conf:
        conf.write(settings_text)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local/share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime)
    for name in ("OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4"):
        env[name] = "127.0.0.1:9"
    env["OC_DISPATCH_FALLBACK_ADDRESS"] = "127.0.0.1"
    xvfb = None
    if platform == "xcb":
        xvfb, display = start_xvfb()
        env["DISPLAY"] = display
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"
    try:
        started = time.monotonic()
        process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        output = b""
        outside_ms = inside_ms = None
        deadline = started + 30
        while time.monotonic() < deadline:
            ready, _, _ = select.select([process.stdout], [], [], 0.5)
            if not ready:
                continue
            chunk = os.read(process.stdout.fileno(), 65536)
            if not chunk:
                break
            output += chunk
            match = MARKER.search(output.decode(errors="replace"))
            if match:
                outside_ms = (time.monotonic() - started) * 1000
                inside_ms = int(match.group(1))
                cpu_ms = read_cpu_ms(process.pid)
                break
        if outside_ms is None:
            process.kill()
            sys.exit("no first paint seen; the program said:\n" + output.decode(errors="replace")[-3000:])
        # Idle with one window; keep draining the output meanwhile.
        idle_end = time.monotonic() + idle_seconds
        while time.monotonic() < idle_end:
            ready, _, _ = select.select([process.stdout], [], [], 0.2)
            if ready:
                os.read(process.stdout.fileno(), 65536)
        rss_kib = read_rss_kib(process.pid)
        idle_cpu_ms = read_cpu_ms(process.pid)
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        return outside_ms, inside_ms, rss_kib, cpu_ms, idle_cpu_ms
    finally:
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--build-dir", default=os.environ.get("OC_BUILD_DIR", "build"))
    parser.add_argument("--platform", choices=("xcb", "offscreen"),
                        default="xcb" if shutil.which("Xvfb") else "offscreen")
    parser.add_argument("--idle-seconds", type=float, default=3.0)
    args = parser.parse_args()
    program = find_program(args.build_dir)
    settings_text = "[common_configs]\ndiagnostics\\m_applicationLoggerConfig=%s\n" % console_logger_config_hex()

    print(f"program: {program}\nplatform: {args.platform}, runs: {args.runs}, idle: {args.idle_seconds} s")
    results = []
    for run in range(args.runs):
        outside, inside, rss, cpu, idle_cpu = one_run(program, args.platform, args.idle_seconds, settings_text)
        results.append((outside, inside, rss, cpu, idle_cpu))
        print(f"run {run + 1:2}: first paint {outside:7.1f} ms after process start ({inside} ms after main, "
              f"{cpu:.0f} ms processor time), idle RSS {rss / 1024:6.1f} MiB, processor time when idle {idle_cpu:.0f} ms")
    outsides = [r[0] for r in results]
    insides = [r[1] for r in results]
    rsses = [r[2] / 1024 for r in results]
    cpus = [r[3] for r in results]
    idle_cpus = [r[4] for r in results]
    print(f"first paint after process start: median {statistics.median(outsides):.1f} ms, "
          f"min {min(outsides):.1f}, max {max(outsides):.1f}")
    print(f"first paint after main:          median {statistics.median(insides):.1f} ms, "
          f"min {min(insides)}, max {max(insides)}")
    print(f"processor time to first paint:   median {statistics.median(cpus):.1f} ms, "
          f"min {min(cpus):.0f}, max {max(cpus):.0f} (all threads)")
    print(f"processor time until idle:       median {statistics.median(idle_cpus):.1f} ms, "
          f"min {min(idle_cpus):.0f}, max {max(idle_cpus):.0f} (warm-ups on other threads included)")
    print(f"idle resident memory:            median {statistics.median(rsses):.1f} MiB, "
          f"min {min(rsses):.1f}, max {max(rsses):.1f}")


if __name__ == "__main__":
    main()
