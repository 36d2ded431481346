// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report read back as a reader sees it (pdftotext, pdffonts from poppler-utils): every
// visible text of the plan table and of the summary, the header row on every table page, the
// fonts embedded; a report that cannot be written keeps the file that was there.

#include "report/plan_report.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QFile>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "calc/explanation.h"
#include "calc/plan_figures.h"
#include "export_test_support.h"
#include "plan_fixture.h"
#include "report/summary_lines.h"
#include "test_platform.h"

namespace miretan {
namespace {

using testing::PlanRun;
using testing_export::ReadBytes;
using testing_export::RunningAsRoot;
using testing_export::ScratchFolder;
using testing_export::Snapshot;
using testing_export::WriteBytes;

// What a poppler-utils tool prints for the PDF, through tests/report/read_pdf.py (which under
// wine the reader host beside the test runs on the Linux side).
std::string Poppler(const std::string& path, const std::string& tool,
                    std::vector<std::string> options = {}) {
    options.insert(options.begin(), tool);
    std::string out;
    testing_export::RunPythonReader(MIRETAN_READ_PDF_PY, path, options, out);
    return out;
}

std::string PdfText(const std::string& path, int page = 0) {
    std::vector<std::string> options{"-layout"};
    if (page > 0)
        options.insert(options.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
    return Poppler(path, "pdftotext", options);
}

int PageCount(const std::string& path) {
    std::istringstream info(Poppler(path, "pdfinfo"));
    for (std::string line; std::getline(info, line);)
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return 0;
}

// Runs of spaces and line breaks as one space: the report wraps long lines where it must.
std::string Flat(const std::string& text) {
    std::string flat;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\f';
        if (space && (flat.empty() || flat.back() == ' ')) continue;
        flat += space ? ' ' : c;
    }
    return flat;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A line of the text holds the row's texts in their order, the label first.
bool HasRow(const std::vector<std::string>& lines, const CellTable& plan, int row) {
    for (const std::string& line : lines) {
        size_t at = 0;
        bool all = true;
        for (int c = 0; c < plan.ColCount() && all; ++c) {
            const std::string& text = plan.GetCell(c, row);
            if (text.empty()) continue;
            at = line.find(text, at);
            all = at != std::string::npos;
            if (all) at += text.size();
        }
        if (all && line.find(plan.GetCell(0, row)) != std::string::npos) return true;
    }
    return false;
}

struct ReportRun {
    const char* name;
    int depth;
    bool newMode;
    bool stopped;
};

const ReportRun kRuns[] = {
    {"Default", 3, false, false},
    {"NewMode", 3, true, false},
    {"Stopped", 3, false, true},
    {"TwelveLines", 12, true, false},
};

void PrintTo(const ReportRun& c, std::ostream* out) { *out << c.name; }

class PlanReport : public ::testing::TestWithParam<ReportRun> {
protected:
    void SetUp() override {
        if (GetParam().stopped) {
            run_.settings.LeaderBonusTable.SetCell(2, 1, "x");
            stopMessage_ = run_.RunExpectingFailure();
            ASSERT_FALSE(stopMessage_.empty());
        } else {
            run_.Run();
        }
    }

    ReportContent Content() const {
        ReportContent content;
        content.plan = &run_.plan;
        content.inputs = ReadReportInputs(run_.inputs, run_.settings);
        content.stopMessage = stopMessage_;
        content.created = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
        return content;
    }

    PlanRun run_{GetParam().depth, 12, GetParam().newMode};
    std::string stopMessage_;
    ScratchFolder folder_;
};

TEST_P(PlanReport, HoldsEveryTextOfTheTableAndTheSummary) {
    const std::string path = folder_ / "отчёт.pdf";
    ASSERT_EQ(WritePlanReport(Content(), QString::fromStdString(path)).toStdString(), "");
    const std::vector<std::string> lines = Lines(PdfText(path));
    const std::string text = Flat(PdfText(path));
    for (int r = 0; r < run_.plan.RowCount(); ++r)
        EXPECT_TRUE(HasRow(lines, run_.plan, r)) << "row " << r << " " << run_.plan.GetCell(0, r);

    const PlanSummary summary = SummarizePlan(ReadPlanFigures(run_.plan, GetParam().depth));
    for (const SummaryLine& line : SummaryLines(summary)) {
        if (line.text.isEmpty()) continue;
        EXPECT_NE(text.find((line.label + QStringLiteral(": ") + line.text).toStdString()),
                  std::string::npos)
            << line.label.toStdString();
    }
    EXPECT_NE(text.find(BreakEvenCaption(summary)), std::string::npos);
    EXPECT_NE(text.find("Дата: 05.03.2024 14:07"), std::string::npos);
    EXPECT_NE(text.find("Глубина структуры, линий: " + std::to_string(GetParam().depth)),
              std::string::npos);
    EXPECT_NE(text.find(GetParam().newMode ? "New: да" : "New: нет"), std::string::npos);
    EXPECT_NE(text.find("Колличество регистраций (ежемесячно): 2"), std::string::npos);
    EXPECT_NE(text.find("Ежемесячный личный оборот: 60,00"), std::string::npos);
    EXPECT_NE(text.find("Мотивация, %: 28,6"), std::string::npos);
    if (GetParam().stopped) {
        EXPECT_NE(text.find("Расчет остановлен в 7-м месяце:"), std::string::npos);
        EXPECT_NE(text.find(Flat(stopMessage_)), std::string::npos);
    }
}

TEST_P(PlanReport, EveryTablePageStartsWithTheHeaderRow) {
    const std::string path = folder_ / "отчёт.pdf";
    ASSERT_EQ(WritePlanReport(Content(), QString::fromStdString(path)).toStdString(), "");
    const int pages = PageCount(path);
    ASSERT_GE(pages, 2);
    for (int page = 2; page <= pages; ++page)
        EXPECT_TRUE(HasRow(Lines(PdfText(path, page)), run_.plan, kMonthHeaderRow))
            << "page " << page;
    EXPECT_NE(PdfText(path, 1).find("Расчёт маркетинг-плана"), std::string::npos);
    EXPECT_EQ(Snapshot(folder_.Path()).size(), 1u);  // no temporary file is left
}

INSTANTIATE_TEST_SUITE_P(Runs, PlanReport, ::testing::ValuesIn(kRuns),
                         [](const auto& test) { return std::string(test.param.name); });

// Where each word of page 1 stands: its text and box, from pdftotext's -bbox output.
struct PlacedWord {
    std::string text;
    double left = 0, top = 0;
};

std::vector<PlacedWord> PageOneWords(const std::string& path, double& pageWidth) {
    std::vector<PlacedWord> words;
    std::istringstream lines(Poppler(path, "pdftotext", {"-bbox", "-f", "1", "-l", "1"}));
    auto number = [](const std::string& line, const std::string& name) {
        const size_t at = line.find(name + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(line.substr(at + name.size() + 2));
    };
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<page ") != std::string::npos) pageWidth = number(line, "width");
        const size_t open = line.find("\">");
        const size_t close = line.find("</word>");
        if (line.find("<word ") == std::string::npos || open == std::string::npos ||
            close == std::string::npos)
            continue;
        words.push_back(
            {line.substr(open + 2, close - open - 2), number(line, "xMin"), number(line, "yMin")});
    }
    return words;
}

// The default plan of three lines, run, as a report's content, and a folder to write it in.
class PlanReportFile : public ::testing::Test {
protected:
    void SetUp() override {
        run_.Run();
        content_.plan = &run_.plan;
        content_.inputs = ReadReportInputs(run_.inputs, run_.settings);
    }

    PlanRun run_{3, 12};
    ReportContent content_;
    ScratchFolder folder_;
};

// Page 1 reads from the top: the inputs and the summary side by side, then the chart across the
// page's width below both.
TEST_F(PlanReportFile, InputsAndSummaryAcrossTheTopThenTheChartAcrossThePage) {
    const std::string path = folder_ / "report.pdf";
    ASSERT_EQ(WritePlanReport(content_, QString::fromStdString(path)).toStdString(), "");
    double width = 0;
    const std::vector<PlacedWord> words = PageOneWords(path, width);
    ASSERT_GT(width, 0);
    auto find = [&](const std::string& text) -> const PlacedWord* {
        for (const PlacedWord& word : words)
            if (word.text == text) return &word;
        return nullptr;
    };
    const PlacedWord* inputs = find("Исходные");
    const PlacedWord* summary = find("Итоги");
    const PlacedWord* lastInput = find("Ежемесячный");  // «Ежемесячный личный оборот: 60,00»
    const PlacedWord* monthTitle = find("Месяц");    // the chart's month axis
    const PlacedWord* legend = find("Нарастающий");  // the chart's legend
    ASSERT_TRUE(inputs && summary && lastInput && monthTitle && legend);
    EXPECT_NEAR(inputs->top, summary->top, 1) << "the summary stands beside the inputs";
    EXPECT_LT(inputs->left, width / 4);
    EXPECT_GT(summary->left, width / 3);
    EXPECT_GT(monthTitle->top, lastInput->top);
    EXPECT_GT(legend->top, lastInput->top) << "the chart lies below the inputs";
    EXPECT_GT(legend->left, width * 0.7) << "the chart spans the page's width";
}

// The appendix «Как посчитано»: every cell of the last month explained after the table, on pages
// of their own; without explanations the report has no appendix.
TEST_F(PlanReportFile, AppendixExplainsTheLastMonth) {
    ExplanationRecorder recorder(run_.settings);
    run_.calculation.RunCalculation(&recorder);  // the same plan again, told this time
    const std::string plain = folder_ / "plain.pdf";
    ASSERT_EQ(WritePlanReport(content_, QString::fromStdString(plain)).toStdString(), "");
    content_.explanations = MonthExplanationWords(run_.plan, recorder, 12);
    ASSERT_EQ(content_.explanations.size(), static_cast<size_t>(run_.plan.RowCount() - 1));
    const std::string explained = folder_ / "explained.pdf";
    ASSERT_EQ(WritePlanReport(content_, QString::fromStdString(explained)).toStdString(), "");

    EXPECT_EQ(Flat(PdfText(plain)).find("Как посчитано"), std::string::npos);
    const int pages = PageCount(explained);
    EXPECT_GT(pages, PageCount(plain));
    std::string appendix;
    for (int page = PageCount(plain) + 1; page <= pages; ++page)
        appendix += Flat(PdfText(explained, page)) + " ";
    EXPECT_EQ(appendix.find("Как посчитано "), 0u);
    EXPECT_NE(appendix.find("Мотивация, 12-й месяц = 2 × 24,00 × 28,6 % ÷ 100 = 13,73"),
              std::string::npos);
    // Each cell's formula, the last row's too: nothing is cut at a page's end.
    for (int row = 1; row < run_.plan.RowCount(); ++row)
        EXPECT_NE(appendix.find(run_.plan.GetCell(0, row) + ", 12-й месяц"), std::string::npos)
            << run_.plan.GetCell(0, row);
}

TEST_F(PlanReportFile, FontsAreEmbeddedAndTheFileIsOnePdf) {
    const std::string path = folder_ / "report.pdf";
    WriteBytes(path, "the report of last month");
    ASSERT_EQ(WritePlanReport(content_, QString::fromStdString(path)).toStdString(), "");
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    const std::vector<std::string> fonts = Lines(Poppler(path, "pdffonts"));
    ASSERT_GT(fonts.size(), 2u) << "no fonts";
    for (size_t i = 2; i < fonts.size(); ++i) {
        std::istringstream columns(fonts[i]);
        std::vector<std::string> words;
        for (std::string word; columns >> word;) words.push_back(word);
        // name type [encoding words] emb sub uni object ID: "emb" is the fifth from the end.
        ASSERT_GE(words.size(), 6u) << fonts[i];
        EXPECT_EQ(words[words.size() - 5], "yes") << fonts[i];
        EXPECT_NE(fonts[i].find("DejaVu"), std::string::npos) << fonts[i];
    }
}

// A table longer than a page: its rows twice over (the money rows stay last, where the figures
// are read) go on as many pages as they need, each with the header row at its top.
TEST_F(PlanReportFile, ALongTableRepeatsItsHeaderRowOnEveryPage) {
    PlanRun run(12, 12, true);
    run.Run();
    const int rows = run.plan.RowCount();
    CellTable twice(run.plan.ColCount(), 1 + 2 * (rows - 1));
    for (int r = 0; r < twice.RowCount(); ++r)
        for (int c = 0; c < twice.ColCount(); ++c)
            twice.SetCell(c, r, run.plan.GetCell(c, r == 0 ? 0 : 1 + (r - 1) % (rows - 1)));
    content_.plan = &twice;
    content_.inputs = ReadReportInputs(run.inputs, run.settings);
    const std::string path = folder_ / "long.pdf";
    ASSERT_EQ(WritePlanReport(content_, QString::fromStdString(path)).toStdString(), "");
    const int pages = PageCount(path);
    ASSERT_GE(pages, 3);
    for (int page = 2; page <= pages; ++page) {
        const std::vector<std::string> lines = Lines(PdfText(path, page));
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(page == 2 ? "Таблица плана" : "Таблица плана (продолжение)"),
                  std::string::npos);
        EXPECT_TRUE(HasRow(lines, twice, kMonthHeaderRow)) << "page " << page;
    }
    const std::vector<std::string> all = Lines(PdfText(path));
    for (int r = 0; r < twice.RowCount(); ++r) EXPECT_TRUE(HasRow(all, twice, r)) << r;
}

// A report that cannot be written: the message names the file and the cause, the folder is as
// it was. A read-only folder by permission bits for a user, by a read-only bind mount for root.
class ReportFailure : public PlanReportFile {
protected:
    void SetUp() override {
        PlanReportFile::SetUp();
        WriteBytes(folder_ / "отчёт.pdf", "the report of last month\n");
    }
    QString Failed(const std::string& target) {
        QString message = WritePlanReport(content_, QString::fromStdString(target));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Файл \"") + QString::fromStdString(target) +
                                       QStringLiteral("\" не сохранён: ")))
            << message.toStdString();
        return message;
    }
};

TEST_F(ReportFailure, MissingFolderOrAFolderInTheWay) {
    const std::string inTheWay = folder_ / "папка.pdf";
    std::filesystem::create_directory(std::u8string(inTheWay.begin(), inTheWay.end()));
    const auto before = Snapshot(folder_.Path());
    EXPECT_TRUE(
        Failed(folder_ / "нет такой/отчёт.pdf").endsWith(QStringLiteral("папка не существует")));
    EXPECT_TRUE(
        Failed(folder_ / "папка.pdf").endsWith(QStringLiteral("на месте файла находится папка")));
    EXPECT_EQ(Snapshot(folder_.Path()), before);
}

#ifdef _WIN32
// As a PDF reader holds the report it shows: others may read it, nobody may replace it.
TEST_F(ReportFailure, AReportHeldOpenIsKeptAndNamedSo) {
    const std::string path = folder_ / "отчёт.pdf";
    const std::u8string wide(path.begin(), path.end());
    HANDLE held = CreateFileW(std::filesystem::path(wide).c_str(), GENERIC_READ, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto before = Snapshot(folder_.Path());
    const QString message = Failed(path);
    CloseHandle(held);
    EXPECT_TRUE(
        message.endsWith(QStringLiteral("файл открыт в другой программе, например в "
                                        "табличном редакторе")))
        << message.toStdString();
    EXPECT_EQ(Snapshot(folder_.Path()), before);
    EXPECT_EQ(WritePlanReport(content_, QString::fromStdString(path)), QString());
    EXPECT_GT(PageCount(path), 0);
}
#else
TEST_F(ReportFailure, ReadOnlyFolderKeepsTheOldReport) {
    std::string path = folder_.Path();
    ScratchFolder mount;
    bool mounted = false;
    if (!RunningAsRoot()) {
        ASSERT_EQ(::chmod(path.c_str(), 0555), 0);
    } else {
        path = mount / "ro";
        ::mkdir(path.c_str(), 0755);
        if (::mount(folder_.Path().c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "root, and bind mounts are not permitted here";
        mounted = true;
        if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)) {
            ::umount2(path.c_str(), MNT_DETACH);
            GTEST_SKIP() << "root, and read-only remounts are not permitted here";
        }
    }
    const auto before = Snapshot(path);
    const QString message = Failed(path + "/отчёт.pdf");
    EXPECT_TRUE(message.endsWith(QStringLiteral("нет прав на запись в папку")))
        << message.toStdString();
    EXPECT_EQ(Snapshot(path), before);
    if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    if (!RunningAsRoot()) ::chmod(path.c_str(), 0755);
}

// The report goes through the program's one file writer: what it refuses and how it words a
// failure are the export's and the plan files'.
TEST_F(ReportFailure, LongNamesLoopsAndSizeLimits) {
    const std::string longName = std::string(251, 'r') + ".pdf";
    EXPECT_EQ(WritePlanReport(content_, QString::fromStdString(folder_ / longName)), QString());
    EXPECT_GT(PageCount(folder_ / longName), 0);

    const ScratchFolder loop;
    ::symlink("b.pdf", (loop / "a.pdf").c_str());
    ::symlink("a.pdf", (loop / "b.pdf").c_str());
    EXPECT_TRUE(Failed(loop / "a.pdf")
                    .endsWith(QStringLiteral("символические ссылки пути образуют петлю")));
    EXPECT_TRUE(std::filesystem::is_symlink(loop / "a.pdf"));

    const auto before = Snapshot(folder_.Path());
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    const QString message = Failed(folder_ / "отчёт.pdf");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_TRUE(message.endsWith(QStringLiteral("не сохранён: файл слишком велик")))
        << message.toStdString();
    EXPECT_EQ(Snapshot(folder_.Path()), before);
}
#endif

}  // namespace
}  // namespace miretan
