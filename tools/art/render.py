"""Renders every picture to OUTPUT/<bundle>/<name>.png.

Usage: render.py OUTPUT CACHE

A picture drawn at well over the scale of a common window also gets a lighter copy, <name>.light.png, that serves a
window up to that scale: it decodes in about two fifths of the time, and a panel's first opening waits for it less.
The pictures that the local server hands out get none, since the game decodes them from the bytes it receives.

Pictures are the hand-drawn assets/art/<bundle>/<name>.svg and whatever `pictures()` yields in each module of
families/. A rendering is kept in CACHE under the digest of its source, so only changed pictures are drawn again;
SOLITAIRE_PICTURE_CACHE names another cache, for build folders that share one.
"""

import hashlib
import importlib
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from picture import Picture

HERE = Path(__file__).resolve().parent
# In canvas pixels per canvas pixel, as Picture.scale. The game's library knows the suffix and the scale.
LIGHT_SCALE = 1.25
LIGHT_SUFFIX = ".light"
# A lighter copy that saves less than this share of the pixels is not worth its disk space (that of a board would
# save a third).
LEAST_LIGHT_SAVING = 0.5
SERVED_BUNDLE = "festival_server"
DRAWINGS = HERE.parent.parent / "assets" / "art"


def all_pictures():
    for path in sorted(DRAWINGS.glob("*/*.svg")):
        yield Picture(path.parent.name, path.stem, path.read_text(encoding="utf-8"))
    for path in sorted((HERE / "families").glob("*.py")):
        yield from importlib.import_module(f"families.{path.stem}").pictures()


def with_light_copies(pictures):
    for picture in pictures:
        yield picture.bundle, picture.name, picture
        if picture.bundle != SERVED_BUNDLE and (LIGHT_SCALE / picture.scale) ** 2 <= 1 - LEAST_LIGHT_SAVING:
            yield picture.bundle, picture.name + LIGHT_SUFFIX, picture._replace(scale=LIGHT_SCALE)


def render(picture, target, cache):
    digest = hashlib.sha256(f"{picture.scale}:{picture.svg}".encode()).hexdigest()
    cached = cache / f"{digest}.png"
    if not cached.exists():
        partial = cache / f"{os.getpid()}-{picture.bundle}-{target.stem}.partial"
        command = ["rsvg-convert", "--zoom", str(picture.scale), "--output", partial]
        if subprocess.run(command, input=picture.svg.encode(), check=False).returncode != 0:
            sys.exit(f"cannot render {picture.bundle}/{picture.name}")
        partial.replace(cached)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)


def main(output, cache):
    cache.mkdir(parents=True, exist_ok=True)
    targets = {}
    for bundle, name, picture in with_light_copies(all_pictures()):
        if targets.setdefault(output / bundle / f"{name}.png", picture) is not picture:
            sys.exit(f"two pictures are named {bundle}/{name}")
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda target: render(targets[target], target, cache), targets))
    for stale in set(output.glob("*/*.png")) - set(targets):
        stale.unlink()


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(os.environ.get("SOLITAIRE_PICTURE_CACHE", sys.argv[2])))
