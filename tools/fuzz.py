#!/usr/bin/env python3
"""Runs the game on damaged data and on random play, and reports what broke.

  tools/fuzz.py data [--cases 3000] [--seed 1] [--seconds 0.5]
      Each case copies data/, damages one file of it (bytes flipped, cut or
      added; numbers made extreme; values of the wrong kind; lists emptied,
      doubled or nested hundreds deep; keys dropped or added; references
      pointed elsewhere) and runs a scene on it headless. A case passes when
      the game either runs to the end with every position in its trace finite,
      or stops at once with a one-line message. Crashes, sanitizer reports,
      hangs, messages of several lines and positions that are not finite fail.

  tools/fuzz.py play [--runs 20] [--seconds 120] [--seed 1]
      Each run plays the Arena or the Sandbox (--scenes) headless through a random input
      script: keys, buttons and mouse motion at about eight events a second,
      restarts among them. A run passes when it exits 0 with no sanitizer
      report and every position in its trace finite; the table shows each
      run's hardest contact, how many bodies the physics put back and how
      many parts came off (fists never cut; weapons may).

Both run cases side by side (--jobs, default half the processors) on the
sanitizer build (build-asan/rukkus; --binary chooses another) and keep every
failing case under --keep (default /tmp/rukkus-fuzz) with the command that
repeats it. The same seed gives the same cases. Exit status: 0 when every case
passed, 1 otherwise. Needs python3 (Debian's python3 package) and nothing else.
"""

import argparse
import concurrent.futures
import csv
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
PLAY_SCENES = ["Arena", "Sandbox"]
PART_AXES = re.compile(r"^(root|bodyLower|bodyUpper|head|armLeft|armRight|handLeft|handRight|"
                       r"legLeft|legRight|footLeft|footRight)_[xyz]$")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|"
                       r"AddressSanitizer:DEADLYSIGNAL")
SEVER_SPEED = 600.0
# The physics puts back a body that goes farther (PhysicsWorld::cMostBodyDistance).
MOST_DISTANCE = 100000.0

# --- Damaging data -----------------------------------------------------------

EXTREME_NUMBERS = [0, -1, 1e-6, 1e-45, 0.5, 1e9, 3.4e38, -3.4e38, 1e39, 1e300, -1e300,
                   2147483647, 2147483648, -2147483649, 9223372036854775807, 18446744073709551616]
ODD_STRINGS = ["", " ", "x" * 5000, "../../../../etc/passwd", "/", "Player_Container/Root/..",
               "\u00e9\u20ac\U0001f44a", "\u0000", "a/b/c/d/e/f/g/h", "fighters/Fighter.json",
               "effects/Impact.json", "sounds/punch.json", "scenes/Arena.json", "Nope"]
BARE_WORDS = ["NaN", "Infinity", "-Infinity", "nan", "1e99999", "-0", "00012"]
# Deep enough to have crashed the game (its limit is 64 levels) and shallow
# enough for Python's own JSON writer, which recurses.
MOST_NESTING = 800
sys.setrecursionlimit(20000)


def strip_comments(text):
    """The JSON of a data file without its // and /* */ comments."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < len(text):
                out.append(text[i + 1])
                i += 2
                continue
            in_string = c != '"'
            i += 1
            continue
        if c == '"':
            in_string = True
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def nodes(value, path=()):
    """Every (path, value) in a JSON document, the document itself first."""
    yield path, value
    if isinstance(value, dict):
        for key, item in value.items():
            yield from nodes(item, path + (key,))
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from nodes(item, path + (index,))


def replace_at(document, path, new):
    if not path:
        return new
    parent = document
    for step in path[:-1]:
        parent = parent[step]
    parent[path[-1]] = new
    return document


def nested(value, depth):
    for _ in range(depth):
        value = [value]
    return value


def other_value(rng, strings):
    return rng.choice([None, True, False, 0, -7, 1.5, rng.choice(EXTREME_NUMBERS), [], {}, [1, 2, 3],
                       [[0, 0, 0]], {"x": 0, "y": 0, "z": 0, "w": 0}, rng.choice(ODD_STRINGS),
                       rng.choice(strings) if strings else "", nested(1, rng.randint(2, MOST_NESTING))])


# Fields whose values move the physics: damaged more often than the rest.
PHYSICAL_KEYS = {"mass", "size", "radius", "height", "center", "anchor", "connectedAnchor", "scale", "position",
                 "vertices", "drag", "angularDrag", "maxAngularVelocity", "slerpDrive", "positionSpring",
                 "positionDamper", "maximumForce", "breakForce", "breakTorque", "axis", "secondaryAxis",
                 "targetRotation", "friction", "bounciness", "connectedBody"}
# A value the writer replaces by text nested far deeper than it could write.
DEEP = "@@deep@@"
DEEP_DEPTHS = [65, 200, 2000, 20000, 200000]


def deep_text(rng):
    """Lists, or objects with children, nested thousands deep: they once overflowed the stack."""
    depth = rng.choice(DEEP_DEPTHS)
    if rng.random() < 0.5:
        return "[" * depth + "1" + "]" * depth
    return '[{"name": "d", "children": ' * depth + "[]" + "}]" * depth


def mutate_structure(rng, document):
    """One change to a parsed document, chosen among its nodes."""
    everything = list(nodes(document))
    strings = [v for _, v in everything if isinstance(v, str)]
    physical = [(p, v) for p, v in everything if any(step in PHYSICAL_KEYS for step in p if isinstance(step, str))]
    path, value = rng.choice(physical if physical and rng.random() < 0.5 else everything)
    kind = rng.randrange(10)
    if rng.random() < 0.04:
        return replace_at(document, path, DEEP)
    if isinstance(value, bool) or value is None:
        return replace_at(document, path, other_value(rng, strings))
    if isinstance(value, (int, float)):
        if kind < 6:
            new = rng.choice(EXTREME_NUMBERS)
            return replace_at(document, path, -new if rng.random() < 0.3 else new)
        if kind < 8:
            return replace_at(document, path, value * rng.choice([0, -1, 10, 1000, 1e6, 1e-6]))
        return replace_at(document, path, other_value(rng, strings))
    if isinstance(value, str):
        if kind < 4 and strings:
            return replace_at(document, path, rng.choice(strings))
        if kind < 8:
            return replace_at(document, path, rng.choice(ODD_STRINGS))
        return replace_at(document, path, other_value(rng, strings))
    if isinstance(value, list):
        if not value or kind < 2:
            return replace_at(document, path, other_value(rng, strings))
        if kind < 4:
            value.append(json.loads(json.dumps(rng.choice(value))))
        elif kind < 6:
            value.pop(rng.randrange(len(value)))
        elif kind < 7:
            value[:] = value * rng.randint(2, 20)
        elif kind < 8:
            rng.shuffle(value)
        elif kind < 9:
            value[:] = [nested(item, rng.randint(50, MOST_NESTING)) for item in value[:1]]
        else:
            return replace_at(document, path, [])
        return document
    if isinstance(value, dict):
        keys = list(value)
        if keys and kind < 3:
            del value[rng.choice(keys)]
        elif keys and kind < 5:
            key = rng.choice(keys)
            value[key + rng.choice(["", "x", "_"])] = value.pop(key)
        elif kind < 7:
            value[rng.choice(["name", "children", "components", "template", "overrides", "type", "mass",
                              "size", "radius", "scale", "position", "anchor", "connectedBody",
                              "unknownKey"])] = other_value(rng, strings)
        elif kind < 8 and keys:
            key = rng.choice(keys)
            value[key] = nested(value[key], rng.randint(1, MOST_NESTING))
        else:
            return replace_at(document, path, other_value(rng, strings))
        return document
    return document


def mutate_bytes(rng, original):
    """Bytes flipped, cut, doubled or inserted in a file."""
    data = bytearray(original)
    kind = rng.randrange(6)
    if not data:
        return bytes(rng.getrandbits(8) for _ in range(rng.randint(1, 64)))
    at = rng.randrange(len(data))
    if kind == 0:
        for _ in range(rng.randint(1, 8)):
            data[rng.randrange(len(data))] = rng.getrandbits(8)
    elif kind == 1:
        del data[at:]
    elif kind == 2:
        data[at:at] = bytes(rng.getrandbits(8) for _ in range(rng.randint(1, 256)))
    elif kind == 3:
        data[at:at] = rng.choice(BARE_WORDS).encode()
    elif kind == 4:
        end = min(len(data), at + rng.randint(1, 2000))
        data[at:at] = data[at:end] * rng.randint(1, 5)
    else:
        del data[at:at + rng.randint(1, 200)]
    return bytes(data)


def scene_files():
    """Scene name by its file under data/, from data/scenes.json."""
    with open(os.path.join(DATA, "scenes.json")) as f:
        return {entry["file"]: entry["name"] for entry in json.loads(strip_comments(f.read()))["scenes"]}


def data_files():
    files = []
    for folder, _, names in os.walk(DATA):
        files += [os.path.relpath(os.path.join(folder, n), DATA) for n in names if n.endswith(".json")]
    return sorted(files)


def damage(rng, folder):
    """Damages one file of a copied data folder; what was done, for the report."""
    files = data_files()
    # The fighters and the scenes hold most of what can go wrong.
    weighted = files + ["fighters/Fighter.json"] * 6 + [f for f in files if f.startswith(("fighters/", "scenes/"))] * 3
    name = rng.choice(weighted)
    path = os.path.join(folder, name)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    os.unlink(path)  # the copy is a link to data/: never write through it
    changes = rng.randint(1, 3)
    if rng.random() < 0.25:
        damaged = text.encode()
        for _ in range(changes):
            damaged = mutate_bytes(rng, damaged)
        how = "bytes"
    else:
        document = json.loads(strip_comments(text))
        for _ in range(changes):
            document = mutate_structure(rng, document)
        text = json.dumps(document)
        while '"' + DEEP + '"' in text:
            text = text.replace('"' + DEEP + '"', deep_text(rng), 1)
        damaged = text.encode()
        how = "values"
    with open(path, "wb") as f:
        f.write(damaged)
    return name, how


# --- Random play -------------------------------------------------------------

PLAY_KEYS = ["W", "A", "S", "D", "LeftShift", "Space", "LeftCtrl", "E", "Q", "Z", "C", "F", "H", "N", "M",
             "MouseLeft", "MouseRight"]


def random_script(rng, seconds):
    """Random device input: about eight events a second, a restart every half minute or so."""
    lines, held, t = [], set(), 0.0
    while True:
        t += rng.expovariate(8.0)
        if t >= seconds:
            break
        roll = rng.random()
        if roll < 0.3:
            lines.append(f"{t:.3f} move {rng.randint(-80, 80)} {rng.randint(-80, 80)}")
        elif roll < 0.3 + 1 / 240:
            lines += [f"{t:.3f} down R", f"{t:.3f} up R"]
        else:
            key = rng.choice(PLAY_KEYS)
            lines.append(f"{t:.3f} {'up' if key in held else 'down'} {key}")
            held ^= {key}
    return "\n".join(lines) + "\n"


# --- Running a case ------------------------------------------------------------

def read_trace(path):
    """What a trace shows: rows, positions not finite or beyond 100 km, the
    hardest contact, the bodies put back and the parts cut off."""
    seen = {"rows": 0, "bad": 0, "hardest": 0.0, "recovered": 0, "cut": 0}
    if not os.path.exists(path):
        return seen
    cut = {}
    with open(path, newline="", errors="replace") as f:
        reader = csv.reader(f)
        header = next(reader, [])
        axes = [i for i, name in enumerate(header) if PART_AXES.match(name)]
        column = {name: header.index(name) for name in ("fighter", "max_contact_speed", "severed_parts",
                                                         "recovered_bodies") if name in header}
        for cells in reader:
            if len(cells) != len(header):
                continue
            seen["rows"] += 1
            for i in axes:
                try:
                    sane = abs(float(cells[i])) <= MOST_DISTANCE
                except ValueError:
                    sane = False
                seen["bad"] += 0 if sane else 1
            if "max_contact_speed" in column:
                seen["hardest"] = max(seen["hardest"], float(cells[column["max_contact_speed"]]))
            if "recovered_bodies" in column:
                seen["recovered"] = max(seen["recovered"], int(cells[column["recovered_bodies"]]))
            if "severed_parts" in column:
                name = cells[column["fighter"]]
                cut[name] = max(cut.get(name, 0), int(cells[column["severed_parts"]]))
    seen["cut"] = sum(cut.values())
    return seen


def run_game(binary, args, folder, timeout):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null",
               ASAN_OPTIONS="detect_leaks=0:abort_on_error=0", UBSAN_OPTIONS="print_stacktrace=1")
    command = [binary, "--headless", "--prefs", os.path.join(folder, "prefs.json")] + args
    try:
        done = subprocess.run(command, cwd=folder, env=env, capture_output=True, timeout=timeout)
        return command, done.returncode, done.stderr.decode("utf-8", "replace")
    except subprocess.TimeoutExpired as expired:
        return command, "timeout", (expired.stderr or b"").decode("utf-8", "replace")


def judge(code, stderr, bad_positions):
    """"" when the run behaved, else what went wrong."""
    if code == "timeout":
        return "hang"
    if SANITIZER.search(stderr):
        return "sanitizer: " + SANITIZER.search(stderr).group(0)
    if code not in (0, 1, 2):
        return f"exit {code}"
    if bad_positions:
        return f"{bad_positions} positions not finite or beyond 100 km"
    if code != 0:
        messages = [line for line in stderr.splitlines() if line.startswith("rukkus: ")]
        if len(messages) != 1:
            return "no single message: " + stderr[:300]
    return ""


def data_case(options, index):
    rng = random.Random(f"{options.seed}:data:{index}")
    folder = tempfile.mkdtemp(prefix=f"rk-fuzz-{index}-")
    data = os.path.join(folder, "data")
    shutil.copytree(DATA, data, copy_function=os.symlink)
    damaged, how = damage(rng, data)
    # A damaged scene is the one run; otherwise any scene with fighters in it.
    scenes = scene_files()
    scene = scenes.get(damaged) or rng.choice(sorted(name for name in scenes.values() if name != "Empty"))
    trace = os.path.join(folder, "trace.csv")
    args = ["--data", data, "--scene", scene, "--seconds", str(options.seconds), "--seed", str(index),
            "--trace", trace]
    command, code, stderr = run_game(options.binary, args, folder, options.timeout)
    seen = read_trace(trace)
    problem = judge(code, stderr, seen["bad"])
    message = next((line for line in stderr.splitlines() if line.startswith("rukkus: ")), "")
    result = {"case": index, "file": damaged, "how": how, "scene": scene, "exit": code, "problem": problem,
              "message": message, **seen}
    keep(options, folder, result, command, stderr)
    return result


def play_case(options, index):
    rng = random.Random(f"{options.seed}:play:{index}")
    folder = tempfile.mkdtemp(prefix=f"rk-play-{index}-")
    scene = options.scenes[index % len(options.scenes)]
    script = os.path.join(folder, "input.txt")
    with open(script, "w") as f:
        f.write(random_script(rng, options.seconds))
    trace = os.path.join(folder, "trace.csv")
    args = ["--scene", scene, "--seconds", str(options.seconds), "--seed", str(index), "--input", script,
            "--trace", trace]
    command, code, stderr = run_game(options.binary, args, folder, options.timeout)
    seen = read_trace(trace)
    problem = judge(code, stderr, seen["bad"]) or ("" if code == 0 else f"exit {code}")
    result = {"case": index, "scene": scene, "exit": code, "problem": problem, **seen}
    keep(options, folder, result, command, stderr)
    return result


def keep(options, folder, result, command, stderr):
    """Keeps a failing case's folder under --keep; removes a passing one."""
    if not result["problem"]:
        shutil.rmtree(folder, ignore_errors=True)
        return
    kept = os.path.join(options.keep, os.path.basename(folder))
    os.makedirs(options.keep, exist_ok=True)
    shutil.move(folder, kept)
    with open(os.path.join(kept, "stderr.txt"), "w") as f:
        f.write(stderr)
    with open(os.path.join(kept, "repeat.sh"), "w") as f:
        f.write("cd " + kept + " && " + " ".join(command).replace(folder, kept) + "\n")
    result["kept"] = kept


# --- Reports -------------------------------------------------------------------------

def report_data(results):
    failed = [r for r in results if r["problem"]]
    ran = [r for r in results if r["exit"] == 0 and not r["problem"]]
    refused = [r for r in results if r["exit"] in (1, 2) and not r["problem"]]
    print(f"{len(results)} cases: {len(ran)} ran to the end, {len(refused)} stopped with one message, "
          f"{len(failed)} failed")
    print(f"bodies put back after blowing up: {sum(r['recovered'] for r in ran)} in "
          f"{sum(1 for r in ran if r['recovered'])} runs")
    kinds = {}
    for r in refused:
        clause = r["message"].rsplit(": ", 1)[-1]
        kind = re.sub(r"'[^']*'|\"[^\"]*\"|(?<![A-Za-z])-?\d[\d.e+-]*", "_", clause)[:70]
        kinds[kind] = kinds.get(kind, 0) + 1
    print("most common messages:")
    for kind, count in sorted(kinds.items(), key=lambda item: -item[1])[:12]:
        print(f"  {count:5d}  {kind}")
    for r in failed:
        print(f"FAILED case {r['case']} ({r['file']}, {r['how']}, {r['scene']}): {r['problem']}  -> {r['kept']}")


def report_play(results):
    print(f"{'run':>4} {'scene':8} {'exit':>5} {'rows':>7} {'hardest m/s':>12} {'put back':>9} {'parts cut':>9}"
          "  problem")
    for r in results:
        print(f"{r['case']:4d} {r['scene']:8} {str(r['exit']):>5} {r['rows']:7d} {r['hardest']:12.1f} "
              f"{r['recovered']:9d} {r['cut']:9d}  {r['problem'] or '-'}")
    print(f"hardest contact of all runs: {max(r['hardest'] for r in results):.1f} m/s; parts cut: "
          f"{sum(r['cut'] for r in results)} (fists never cut: their contacts stay below the sever speed, "
          f"{SEVER_SPEED:.0f} m/s; weapons may cut)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["data", "play"])
    parser.add_argument("--cases", type=int, default=3000, help="data cases (default 3000)")
    parser.add_argument("--runs", type=int, default=20, help="play runs (default 20)")
    parser.add_argument("--seconds", type=float, help="game seconds a case runs (data 0.5, play 120)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scenes", default=",".join(PLAY_SCENES), help="scenes play runs take in turn")
    parser.add_argument("--first", type=int, default=0, help="number of the first case, to repeat one")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build-asan", "rukkus"))
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--timeout", type=float, help="seconds before a case counts as hung")
    parser.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "rukkus-fuzz"))
    options = parser.parse_args()
    options.binary = os.path.abspath(options.binary)
    options.scenes = options.scenes.split(",")
    if not os.access(options.binary, os.X_OK):
        sys.exit(f"fuzz: no game binary at {options.binary} (cmake --preset asan && cmake --build --preset asan)")
    if options.seconds is None:
        options.seconds = 0.5 if options.mode == "data" else 120.0
    if options.timeout is None:
        options.timeout = 120.0 if options.mode == "data" else 60.0 + 20.0 * options.seconds
    count = options.cases if options.mode == "data" else options.runs
    case = data_case if options.mode == "data" else play_case
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = [pool.submit(case, options, options.first + i) for i in range(count)]
        results = []
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            results.append(future.result())
            if done % 100 == 0 or done == count:
                print(f"... {done}/{count}", file=sys.stderr, flush=True)
    results.sort(key=lambda r: r["case"])
    (report_data if options.mode == "data" else report_play)(results)
    sys.exit(1 if any(r["problem"] for r in results) else 0)


if __name__ == "__main__":
    main()
