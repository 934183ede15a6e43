#!/usr/bin/python3
"""Bakes the pictures under art/ into a build folder, skipping the modules that have not changed."""

import argparse
import multiprocessing
import os
import sys
import traceback
from pathlib import Path

from baking.contact import write_contact_sheet
from baking.manifest import ART, Manifest
from baking.modules import bake_module

SHEET_FOLDERS = ("pictures", "rooms")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the build folder")
    parser.add_argument("--only", default="", metavar="SUBSTRING", help="bake the modules whose path contains this")
    parser.add_argument("--jobs", type=int, default=min(3, os.cpu_count() or 1))
    parser.add_argument("--contact", type=Path, metavar="FILE.png", help="also write an overview of the pictures")
    return parser.parse_args()


def find_sources(substring):
    paths = (path for folder in SHEET_FOLDERS for path in (ART / folder).rglob("*.py") if path.stem != "__init__")
    return sorted(source for source in (str(path.relative_to(ART)) for path in paths) if substring in source)


def bake(sources, manifest, build, jobs):
    """Bakes each module in a fresh process, and returns whether all of them succeeded."""
    succeeded = True
    threads = max(1, jobs // len(sources))
    with multiprocessing.Pool(jobs, maxtasksperchild=1) as pool:
        results = {source: pool.apply_async(bake_module, (source, build, threads)) for source in sources}
        for source, result in results.items():
            try:
                manifest.records[source] = result.get()
            except Exception as error:  # One broken module must not hide the faults of the others.
                print(f"art/{source} failed:", error.__cause__ or traceback.format_exc(), file=sys.stderr)
                succeeded = False
    return succeeded


def baked_pngs(records, build):
    return [build / output for record in records for output in record.outputs if output.endswith(".png")]


def main():
    arguments = parse_arguments()
    sys.dont_write_bytecode = True
    build = arguments.out.resolve()
    manifest = Manifest(build)
    sources = find_sources(arguments.only)
    stale = [source for source in sources if not manifest.is_current(source)]
    succeeded = not stale or bake(stale, manifest, build, arguments.jobs)
    manifest.commit()
    if succeeded and arguments.contact:
        write_contact_sheet(baked_pngs((manifest.records[source] for source in sources), build), arguments.contact)
    return 0 if succeeded else 1


if __name__ == "__main__":
    sys.exit(main())
