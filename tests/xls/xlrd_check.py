#!/usr/bin/python3
"""Reads a workbook with xlrd, the strictest of the independent readers, and
compares it with what the writer was given.

  xlrd_check.py cells  BOOK.xls EXPECTED.json  # {"name": ..., "cells": [[row, column, value], ...]}
  xlrd_check.py stream BOOK.xls EXPECTED.bin   # the bytes of the "Workbook" stream

Prints every difference, and every warning xlrd logged, and exits 1 if there
was any; a file that opens only with warnings is not good enough.
"""
import io
import json
import sys

import xlrd
import xlrd.compdoc


def check_cells(book_path, expected_path):
    with open(expected_path, encoding="utf-8") as f:
        expected = json.load(f)
    log = io.StringIO()
    book = xlrd.open_workbook(book_path, logfile=log)
    problems = [] if book.biff_version == 80 else ["biff_version %r" % book.biff_version]
    if book.nsheets != 1:
        return problems + ["%d sheets" % book.nsheets]
    sheet = book.sheet_by_index(0)
    if sheet.name != expected["name"]:
        problems.append("sheet name %r, expected %r" % (sheet.name, expected["name"]))
    wanted = {(r, c): v for r, c, v in expected["cells"]}
    rows = max((r for r, _ in wanted), default=-1) + 1
    columns = max((c for _, c in wanted), default=-1) + 1
    if (sheet.nrows, sheet.ncols) != (rows, columns):
        problems.append("size %dx%d, expected %dx%d" % (sheet.nrows, sheet.ncols, rows, columns))
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            problems += check_cell(sheet.cell(r, c), wanted.get((r, c)), r, c)
    return problems + log.getvalue().splitlines()


def check_cell(cell, value, row, column):
    if value is None:
        ok = cell.ctype == xlrd.XL_CELL_EMPTY
    elif isinstance(value, str):
        ok = cell.ctype == xlrd.XL_CELL_TEXT and cell.value == value
    else:
        ok = cell.ctype == xlrd.XL_CELL_NUMBER and cell.value == value
    return [] if ok else ["cell (%d, %d): %r, expected %r" % (row, column, cell, value)]


def check_stream(book_path, expected_path):
    log = io.StringIO()
    with open(book_path, "rb") as f:
        document = xlrd.compdoc.CompDoc(f.read(), logfile=log)
    stream = document.get_named_stream("Workbook")
    with open(expected_path, "rb") as f:
        expected = f.read()
    problems = [] if stream == expected else [
        "stream of %d bytes differs from the %d bytes given" % (len(stream), len(expected))]
    return problems + log.getvalue().splitlines()


def main():
    mode, book_path, expected_path = sys.argv[1:4]
    check = {"cells": check_cells, "stream": check_stream}[mode]
    problems = check(book_path, expected_path)
    for problem in problems[:20]:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
