#!/usr/bin/python3
"""Reads a workbook with xlrd, the strictest of the independent readers, and
compares it with what the writer was given.

  xlrd_check.py cells  BOOK.xls EXPECTED.json  # {"name": ..., "cells": [[row, column, value], ...]}
  xlrd_check.py stream BOOK.xls EXPECTED.bin   # the bytes of the "Workbook" stream
  xlrd_check.py read   BOOK.xls                 # prints what it found, with formatting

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


KINDS = {xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_DATE: "date", xlrd.XL_CELL_TEXT: "text",
         xlrd.XL_CELL_BLANK: "blank"}


def escaped(value):
    text = value if isinstance(value, str) else repr(float(value))
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def is_boxed(border):
    sides = [(border.left_line_style, border.left_colour_index),
             (border.right_line_style, border.right_colour_index),
             (border.top_line_style, border.top_colour_index),
             (border.bottom_line_style, border.bottom_colour_index)]
    return all(side == (1, 8) for side in sides)


def read_book(book_path):
    """One line per fact, fields separated by tabs, texts escaped:
    sheet NAME ROWS COLUMNS / frozen ROWS / width COLUMN WIDTH /
    cell ROW COLUMN KIND FORMAT BOLD BOXED VALUE /
    name NAME SHEET FIRST_ROW LAST_ROW FIRST_COLUMN LAST_COLUMN / warning TEXT"""
    log = io.StringIO()
    # Ragged rows: a cell at the far corner of a sheet must not make xlrd
    # fill in all 65536 x 256 cells.
    book = xlrd.open_workbook(book_path, logfile=log, formatting_info=True, ragged_rows=True)
    sheet = book.sheet_by_index(0)
    lines = [["sheet", escaped(sheet.name), sheet.nrows, sheet.ncols]]
    lines.append(["frozen", sheet.horz_split_pos if sheet.panes_are_frozen else 0])
    for column, info in sorted(sheet.colinfo_map.items()):
        lines.append(["width", column, info.width])
    for r in range(sheet.nrows):
        for c in range(sheet.row_len(r)):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            xf = book.xf_list[cell.xf_index]
            lines.append(["cell", r, c, KINDS.get(cell.ctype, "other"),
                          escaped(book.format_map[xf.format_key].format_str),
                          int(book.font_list[xf.font_index].bold), int(is_boxed(xf.border)),
                          escaped(cell.value)])
    for name in book.name_obj_list:
        area = [-1, -1, -1, -1]
        if name.result is not None and name.result.kind == xlrd.oREF:
            _, _, rlo, rhi, clo, chi = name.result.value[0].coords
            area = [rlo, rhi - 1, clo, chi - 1]
        lines.append(["name", escaped(name.name), name.scope] + area)
    lines += [["warning", escaped(line)] for line in log.getvalue().splitlines()]
    for line in lines:
        print("\t".join(str(field) for field in line))
    return 0


def main():
    if sys.argv[1] == "read":
        return read_book(sys.argv[2])
    mode, book_path, expected_path = sys.argv[1:4]
    check = {"cells": check_cells, "stream": check_stream}[mode]
    problems = check(book_path, expected_path)
    for problem in problems[:20]:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
