/*
 * Builds the sample sheets that the writer tests share. cuppingSheet and styledCuppingSheet both
 * put the 22 labels of kHeaderLabels in row 0. The styled one fills all 22 columns of each record
 * through recordCell and adds widths, a frozen row and page settings. longPath grows a path folder
 * by folder until it reaches a count of UTF-16 units, and both unicodeSheet and manyTextsSheet
 * carry one of its texts.
 */
#include "sample_sheets.h"

#include "utf8.h"

namespace {

const char *const kHeaderLabels[22] = {
    "Sample No.", "Date",       "Time",    "Roast Color", "Form",       "Fragrance/Aroma",
    "Flavor",     "Aftertaste", "Acidity", "Body",        "Uniformity", "Balance",
    "Clean Cup",  "Sweetness",  "Overall", "Defects",     "Cups",       "Intensity",
    "Notes",      "Roaster",    "Cupper",  "Total Score"};

// Pads 0 to 9 with a leading zero: 5 gives 05, while 12 stays 12.
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

xls::Sheet cuppingSheet(int records) {
    xls::Sheet sheet{"05-13-2021", {}};
    for (int column = 0; column < 22; ++column)
        sheet.cells.push_back(xls::textCell(0, column, kHeaderLabels[column]));
    for (int n = 0; n < records; ++n) {
        const int row = n + 1;
        sheet.cells.push_back(xls::numberCell(row, 0, n + 1));
        sheet.cells.push_back(xls::textCell(row, 1, "05-13-2021"));
        // n / 60 is the minute and n % 60 the second, so record 75 is 14:01:15.
        sheet.cells.push_back(
            xls::textCell(row, 2, "14:" + twoDigits(n / 60) + ":" + twoDigits(n % 60)));
        // Parsed as (n * 7) % 600, so the colour runs from 400 to 999; record 100 gives 700 % 600
        // + 400 = 500.
        sheet.cells.push_back(xls::textCell(row, 3, std::to_string(400 + n * 7 % 600)));
        sheet.cells.push_back(xls::textCell(row, 4, n % 3 == 0 ? "WHOLE BEAN" : "GROUND"));
    }
    return sheet;
}

namespace {

// Columns 5 to 17 hold the scores that the total in column 21 adds up.
constexpr int kFirstScore = 5, kLastScore = 17, kTotal = 21;

xls::Cell recordCell(int row, int column, int n) {
    const xls::Style boxed{.boxed = true};
    switch (column) {
    case 0:
        return xls::numberCell(row, column, n + 1, {.numberFormat = "0", .boxed = true});
    case 1: // 2021-05-13
        return xls::numberCell(row, column, 44329, {.numberFormat = kDateFormat, .boxed = true});
    case 2: // 14:mm:ss, one second per record
        // A time as a fraction of a day: record 0 is 50400 / 86400, about 0.583.
        return xls::numberCell(row, column, (14 * 3600 + n) / 86400.0,
                               {.numberFormat = kTimeFormat, .boxed = true});
    case 3:
        // n % 600 / 10.0 runs from 0.0 to 59.9, so the colour runs from 40.0 to 99.9; record 123
        // gives 52.3.
        return xls::numberCell(row, column, 40 + n % 600 / 10.0,
                               {.numberFormat = "0.0", .boxed = true});
    case 4:
        return xls::textCell(row, column, n % 3 == 0 ? "WHOLE BEAN" : "GROUND", boxed);
    case kTotal:
        // The sum covers the score columns of its own row; the format's third section is empty, so
        // a total of 0 shows nothing.
        return xls::sumCell(row, column, {row, row, kFirstScore, kLastScore}, 0,
                            {.numberFormat = "0.00;-0.00;", .boxed = true});
    default:
        // Score columns 5 to 17 take the positional style carrying 0.00, while columns 18 to 20
        // are only boxed.
        return xls::textCell(row, column, "",
                             column <= kLastScore ? xls::Style{"0.00", false, true} : boxed);
    }
}

} // namespace

xls::Sheet styledCuppingSheet(int records) {
    xls::Sheet sheet{"05-13-2021", {}};
    for (int column = 0; column < 22; ++column) {
        sheet.cells.push_back(
            xls::textCell(0, column, kHeaderLabels[column], {.bold = true, .boxed = true}));
        const int characters = static_cast<int>(std::string(kHeaderLabels[column]).size());
        // Widths are in 256ths of a character, two more than the label: Date gives (4 + 2) * 256 =
        // 1536. size() counts bytes, which equals characters for these ASCII labels.
        sheet.widths.push_back({column, column, (characters + 2) * 256});
    }
    for (int n = 0; n < records; ++n) {
        for (int column = 0; column < 22; ++column)
            sheet.cells.push_back(recordCell(n + 1, column, n));
    }
    sheet.frozenRows = 1;
    sheet.page = {.landscape = true,
                  .fitToWidth = true,
                  .repeatedRows = 1,
                  .header = "&A",
                  .footer = "Page &P of &N"};
    return sheet;
}

std::string longPath(int characters) {
    std::string path = "/home/müller/Röstprotokolle/Проба/kaffe-smørrebrød";
    // Counts UTF-16 units, not bytes, so each Cyrillic letter counts as one. The file name
    // appended after the loop makes the result longer than characters.
    std::size_t units = xls::utf8ToUtf16(path).size();
    for (int i = 0; units < static_cast<std::size_t>(characters); ++i) {
        const std::string folder = "/Ordner-" + std::to_string(i) + "-Папка";
        path += folder;
        units += xls::utf8ToUtf16(folder).size();
    }
    return path + "/05-13-2021_APP.txt";
}

xls::Sheet unicodeSheet() {
    return {"Röst Проба ø",
            {xls::textCell(0, 0, "Müller"), xls::textCell(0, 1, "Smørrebrød"),
             xls::textCell(0, 2, "Кофе средней обжарки"), xls::textCell(0, 3, "café crème"),
             xls::textCell(1, 0, "\xC3\xBF\xC4\x80"),
             xls::textCell(1, 1, "bean \xF0\x9F\xAB\x98 cup \xE2\x98\x95"),
             xls::textCell(1, 2, longPath(300)), xls::textCell(1, 3, "line one\nline two\t\"q\""),
             xls::numberCell(2, 0, -1.5), xls::numberCell(2, 1, 0), xls::numberCell(2, 2, 1e300),
             xls::numberCell(2, 3, 65535), xls::numberCell(3, 255, 7),
             xls::textCell(40, 3, "far")}};
}

xls::Sheet manyTextsSheet(int lastText) {
    xls::Sheet sheet{"Texts", {}};
    // Even rows get Latin texts and odd rows Cyrillic ones, each made distinct by its number.
    for (int i = 0; i < 3000; ++i) {
        const std::string text = i % 2 == 0 ? "narrow text number " + std::to_string(i)
                                            : "широкий текст номер " + std::to_string(i);
        sheet.cells.push_back(xls::textCell(i, 0, text));
    }
    sheet.cells.push_back(xls::textCell(3000, 1, longPath(lastText)));
    return sheet;
}
