#!/usr/bin/env python3
"""The pace of an animation, from a window's damage events as damage_watch
records them ("MS X Y WIDTH HEIGHT" a line). Usage:

  damage_pace.py steps FILE REGION [FROM_MS]
      the animation's steps in REGION from FROM_MS (default: the recording's
      start) until the recording ends, or until a change over the whole of
      REGION after the first step there (a fade over the whole window ends a
      loading screen's animation): steps a second, and the median and the
      longest interval between steps in ms
  damage_pace.py changes FILE REGION
      how often REGION changed over the recording (a label that changes
      once a second, a countdown): the changes, the median, shortest and
      longest interval between them in ms, and the seconds skipped: of the
      label's own seconds, those it never showed (an interval of about two
      seconds skips one)
  damage_pace.py stars FILE REGION X,Y X,Y ...
      for each point, in order, a star growing about it within REGION: when
      it first changed (ms after the first star's first change) and over how
      many frames (the frames with a change within REGION over the point; a
      change over several stars' points counts for the last of them, the one
      popping in, as stars pop in one after another)
  damage_pace.py rects FILE [FROM_MS TO_MS]
      the rectangles seen and how often, most often first (to find regions)

REGION is "X,Y,WIDTH,HEIGHT" in the window's pixels. An event counts for a
region when its rectangle lies within it. A frame reaches the window as a burst
of events: events less than 3 ms apart are one frame (a "step"). A figure that
cannot be had prints as "-"."""
import statistics
import sys

BATCH_GAP_MS = 3.0


def read(path):
    """The events, and the recording's start and end (ms)."""
    events, start, end = [], None, None
    with open(path) as source:
        for line in source:
            words = line.split()
            if not words:
                continue
            if words[0] == "watching":
                start = float(words[2])
            elif words[0] == "ended":
                end = float(words[1])
            elif words[0][0].isdigit():
                events.append((float(words[0]), *(int(w) for w in words[1:5])))
    if events:
        start = events[0][0] if start is None else start
        end = events[-1][0] if end is None else end
    return events, start, end


def region(text):
    x, y, w, h = (int(v) for v in text.split(","))
    return x, y, w, h


def within(event, area):
    _, x, y, w, h = event
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def covers(event, area):
    return within((0, *area), event[1:])


def holds(event, x, y):
    return within((0, x, y, 1, 1), event[1:])


def frames(times):
    """The start of each burst of event times less than BATCH_GAP_MS apart."""
    starts, last = [], None
    for t in times:
        if last is None or t - last >= BATCH_GAP_MS:
            starts.append(t)
        last = t
    return starts


def intervals(starts):
    return [b - a for a, b in zip(starts, starts[1:])]


def figure(value, format_="%.1f"):
    return "-" if value is None else format_ % value


def steps(path, area, since=None):
    events, start, end = read(path)
    since = start if since is None else since
    if since is None:
        return ["-"] * 3
    inside = [e for e in events if e[0] >= since and within(e, area)]
    if inside:
        over = [e[0] for e in events if e[0] > inside[0][0] and covers(e, area)]
        if over:
            end = over[0]
            inside = [e for e in inside if e[0] < end]
    starts = frames(e[0] for e in inside)
    gaps = intervals(starts)
    rate = len(starts) * 1000.0 / (end - since) if end and end > since else None
    return [figure(rate), figure(statistics.median(gaps) if gaps else None, "%.0f"),
            figure(max(gaps) if gaps else None, "%.0f")]


def changes(path, area):
    events, _, _ = read(path)
    starts = frames(e[0] for e in events if within(e, area))
    gaps = intervals(starts)
    if not gaps:
        return [str(len(starts))] + ["-"] * 4
    # The label shows a new value once in each of its own seconds: an
    # interval of about n seconds passed n - 1 values it never showed.
    skipped = sum(max(0, round(gap / 1000.0) - 1) for gap in gaps)
    return [str(len(starts)), "%.0f" % statistics.median(gaps), "%.0f" % min(gaps),
            "%.0f" % max(gaps), str(skipped)]


def stars(path, area, points):
    events, _, _ = read(path)
    times = [[] for _ in points]
    for e in events:
        if within(e, area):
            over = [i for i, (x, y) in enumerate(points) if holds(e, x, y)]
            if over:
                times[over[-1]].append(e[0])
    each = [frames(t) for t in times]
    first = each[0][0] if each[0] else None
    out = []
    for starts in each:
        at = starts[0] - first if starts and first is not None else None
        out += [figure(at, "%.0f"), str(len(starts))]
    return out


def rects(path, since=None, until=None):
    events, _, _ = read(path)
    seen = {}
    for e in events:
        if (since is None or e[0] >= since) and (until is None or e[0] <= until):
            seen[e[1:]] = seen.get(e[1:], 0) + 1
    return ["%d %s" % (n, " ".join(str(v) for v in r))
            for r, n in sorted(seen.items(), key=lambda item: -item[1])]


def main():
    args = sys.argv[1:]
    if len(args) >= 3 and args[0] == "steps":
        print(" ".join(steps(args[1], region(args[2]), float(args[3]) if len(args) > 3 else None)))
    elif len(args) == 3 and args[0] == "changes":
        print(" ".join(changes(args[1], region(args[2]))))
    elif len(args) >= 4 and args[0] == "stars":
        points = [tuple(int(v) for v in a.split(",")) for a in args[3:]]
        print(" ".join(stars(args[1], region(args[2]), points)))
    elif len(args) in (2, 4) and args[0] == "rects":
        bounds = [float(a) for a in args[2:]] or [None, None]
        print("\n".join(rects(args[1], *bounds)))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
