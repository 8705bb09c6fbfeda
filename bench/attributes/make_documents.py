#!/usr/bin/env python3
"""Writes the JSON documents the attribute benchmarks read, from a fixed seed.

Usage: make_documents.py <output-dir>
  geo.json        number-heavy: polygons of full-precision coordinates, 2-space indentation
  catalogue.json  object-heavy: nested objects, small integer arrays, repeated keys, indented
  feed.json       string-heavy: long texts in several scripts, \\u escapes and surrogate pairs
and unpacks the three public test documents kept beside this script (documents/*.json.gz, from the
jsonexamples of the "simdjson" npm package, 0.9.2): twitter.json, citm_catalog.json, canada.json.
"""
import gzip
import os
import random
import sys


def number(x):
    return "%.17g" % x


def geo(rng):
    # A feature collection; each ring's points sit three to a line.
    out = ['{\n  "type": "FeatureCollection",\n  "features": [']
    features = []
    doubles = 0
    f = 0
    while doubles < 100000:
        lon0 = rng.uniform(-180, 180)
        lat0 = rng.uniform(-80, 80)
        rings = []
        for _ in range(1 + rng.randrange(3)):
            points = []
            for _ in range(40 + rng.randrange(160)):
                lon = lon0 + rng.uniform(-1, 1)
                lat = lat0 + rng.uniform(-1, 1)
                points.append("[%s, %s]" % (number(lon), number(lat)))
                doubles += 2
            lines = ["          " + ", ".join(points[k:k + 3]) for k in range(0, len(points), 3)]
            rings.append("        [\n" + ",\n".join(lines) + "\n        ]")
        features.append(
            '    {\n      "type": "Feature",\n      "properties": {\n        "name": "region %d",\n'
            '        "area": %s,\n        "admin_level": %d\n      },\n      "geometry": {\n'
            '        "type": "Polygon",\n        "coordinates": [\n%s\n        ]\n      }\n    }'
            % (f, number(rng.uniform(0, 5000)), rng.randrange(2, 10),
               ",\n".join(r.replace("\n", "\n  ") for r in rings)))
        f += 1
    out.append("\n" + ",\n".join(features) + "\n  ]\n}\n")
    return "".join(out)


def indent(value, depth=0):
    pad = "  " * (depth + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = ['%s"%s": %s' % (pad, k, indent(v, depth + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        return "[\n" + ",\n".join(pad + indent(v, depth + 1) for v in value) + "\n" + "  " * depth + "]"
    if isinstance(value, bool):
        return "true" if value else "false"
    if value is None:
        return "null"
    if isinstance(value, float):
        return repr(value)
    if isinstance(value, int):
        return str(value)
    return '"%s"' % value


def catalogue(rng):
    words = ["oak", "moss", "fern", "stone", "river", "ember", "lantern", "glyph", "grove", "wheel",
             "amber", "cedar", "dusk", "harbor", "ivory", "juniper"]
    items = []
    size = 0
    i = 0
    while size < 1_700_000:
        item = {
            "id": 100000 + i,
            "sku": "SKU-%06d" % rng.randrange(1000000),
            "name": " ".join(rng.choice(words) for _ in range(2 + rng.randrange(3))),
            "price": {"amount": rng.randrange(99, 99999), "currency": rng.choice(["EUR", "USD", "GBP"]),
                      "discount": {"percent": rng.randrange(0, 50), "until": 1700000000 + rng.randrange(10**7)}},
            "dimensions": {"w": rng.randrange(1, 500), "h": rng.randrange(1, 500), "d": rng.randrange(1, 500)},
            "tags": [rng.choice(words) for _ in range(rng.randrange(5))],
            "ratings": [rng.randrange(6) for _ in range(rng.randrange(3, 12))],
            "stock": {"warehouses": [{"id": rng.randrange(100), "count": rng.randrange(1000),
                                      "bins": [rng.randrange(1000) for _ in range(rng.randrange(1, 5))]}
                                     for _ in range(rng.randrange(1, 4))]},
            "active": rng.random() < 0.8,
            "parent": None if rng.random() < 0.7 else 100000 + rng.randrange(i + 1),
        }
        text = indent(item, 2)
        size += len(text) + 6
        items.append("    " + text)
        i += 1
    return '{\n  "version": 3,\n  "items": [\n' + ",\n".join(items) + "\n  ]\n}\n"


SCRIPTS = [
    "ÀÉÎÕÜàéîõüßçñ",
    "АБВГДЕЖЗИКЛМНОПРСТУФабвгдежзиклмнопрст",
    "ΑΒΓΔΕΖΗΘΙΚΛΜαβγδεζηθικλμ",
    "日本語の文章と漢字仮名交じり文字列",
    "한국어텍스트입니다",
    "العربيةنصقصير",
    "हिन्दीपाठ",
    "😀🎉🌍🚀📦🧩",
]


def text(rng, length):
    # Mostly words; runs from one script; a share of non-ASCII characters written as \u escapes.
    out = []
    script = rng.choice(SCRIPTS)
    n = 0
    while n < length:
        r = rng.random()
        if r < 0.55:
            w = "".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(2 + rng.randrange(8)))
        elif r < 0.95:
            w = "".join(rng.choice(script) for _ in range(1 + rng.randrange(6)))
        else:
            w = rng.choice(['\\"quoted\\"', "line\\nbreak", "tab\\there", "back\\\\slash"])
        parts = []
        for ch in w:
            if ord(ch) > 127 and rng.random() < 0.15:
                cp = ord(ch)
                if cp > 0xFFFF:
                    cp -= 0x10000
                    parts.append("\\u%04x\\u%04x" % (0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF)))
                else:
                    parts.append("\\u%04X" % cp)
            else:
                parts.append(ch)
        out.append("".join(parts))
        n += len(w) + 1
    return " ".join(out)


def feed(rng):
    entries = []
    size = 0
    i = 0
    while size < 600_000:
        members = ['"id":%d' % (5000000 + i), '"author":"%s"' % text(rng, 12),
                   '"title":"%s"' % text(rng, 40), '"body":"%s"' % text(rng, 200 + rng.randrange(600)),
                   '"lang":"%s"' % rng.choice(["en", "ru", "el", "ja", "ko", "ar", "hi", "fr"])]
        if i % 3 == 0:
            # Wide entries: translated fields, one key per locale.
            for k in range(15 + rng.randrange(21)):
                members.append('"t_%02d":"%s"' % (k, text(rng, 10 + rng.randrange(40))))
        entry = "{" + ",".join(members) + "}"
        size += len(entry.encode("utf-8")) + 1
        entries.append(entry)
        i += 1
    return '{"feed":[' + ",".join(entries) + '],"next":null}'


def write(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for name, make, seed in (("geo", geo, 11), ("catalogue", catalogue, 12), ("feed", feed, 13)):
        write(os.path.join(out_dir, name + ".json"), make(random.Random(seed)).encode("utf-8"))
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "documents")
    for name in ("twitter", "citm_catalog", "canada"):
        with gzip.open(os.path.join(here, name + ".json.gz"), "rb") as f:
            write(os.path.join(out_dir, name + ".json"), f.read())


if __name__ == "__main__":
    main()
