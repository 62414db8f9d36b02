// SPDX-License-Identifier: MIT
#include "ui/detailswindow.h"

#include "control/detailstable.h"
#include "ui/impedanceplot.h"
#include "ui/resources.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace wendova {

namespace {

// The points of the impedance curve.
constexpr int CurveSamples = 400;

// The size the window asks for, and the least it shrinks to, where the screen has room.
constexpr QSize WantedSize(720, 700);
constexpr QSize LeastSize(420, 300);
// Room for the frame a window manager adds, not known before the window is shown.
constexpr QSize FrameAllowance(16, 48);

const QColor OutsideColour(0xB0, 0x50, 0x00);
const QColor RefusedFieldColour(0xFF, 0xD8, 0xD8);
const QColor RefusedTextColour(0xB0, 0x00, 0x00);

QSize Bounded(QSize size, const QRect& area) {
    return size.boundedTo(area.size() - FrameAllowance).expandedTo(QSize(120, 90));
}

} // namespace

DetailsWindow::DetailsWindow(const DetailsRequest& request, QWidget* owner, const Catalogue& words)
    : QWidget(owner, Qt::Window), words_(words), mark_(QLatin1Char(request.Mark)),
      wireNote_(request.WireNote) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CoilDetails"));
    setWindowTitle(QString::fromStdString(
        Say(UserVoice(), WordId::DetailsWindowTitle, {WordArg::Verbatim(request.Question)})));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every row stays reachable however small the window is made: the whole content
    // scrolls rather than squeezing the table.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("DetailsScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(BuildContent());
    layout->addWidget(scroll_);
    FitToScreen(owner);
    frequency_->setFocus();
    Start(request);
}

QWidget* DetailsWindow::BuildContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    BuildTable();
    layout->addWidget(table_);
    layout->addLayout(BuildFrequencyRow());
    frequencyReason_ = new QLabel(content);
    frequencyReason_->setObjectName(QStringLiteral("DetailsFrequencyReason"));
    frequencyReason_->setMinimumHeight(frequencyReason_->fontMetrics().lineSpacing());
    frequencyReason_->setWordWrap(true);
    layout->addWidget(frequencyReason_);
    const std::string_view line = MethodsLine(words_);
    auto* methods =
        new QLabel(QString::fromUtf8(line).toHtmlEscaped() +
                       QStringLiteral(" <a href=\"methods\">%1</a>")
                           .arg(Word(WordId::DetailsWindowMethods).toHtmlEscaped()),
                   content);
    methods->setObjectName(QStringLiteral("DetailsMethods"));
    methods->setWordWrap(true);
    layout->addWidget(methods);
    plot_ = new ImpedancePlot(content);
    plot_->SetMark(mark_);
    plot_->SetWords(words_);
    layout->addWidget(plot_, 1);
    connect(methods, &QLabel::linkActivated, this, &DetailsWindow::ShowMethods);
    return content;
}

void DetailsWindow::BuildTable() {
    table_ = new QTableWidget(int(DetailsRowCount), 3);
    table_->setHorizontalHeaderLabels({Word(WordId::DetailsWindowFigure),
                                       Word(WordId::DetailsWindowValue),
                                       Word(WordId::DetailsWindowNote)});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A long note wraps onto more lines of its row rather than being cut.
    columns->setSectionResizeMode(2, QHeaderView::Stretch);
    table_->setWordWrap(true);
    QHeaderView* rows = table_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::ResizeToContents);
    rows->setMinimumSectionSize(table_->fontMetrics().lineSpacing() + 6);
    // Every row in sight: the table is as tall as its rows and is never squeezed below
    // that; the window's scroll area scrolls instead.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(rows, &QHeaderView::sectionResized, table_, [this] { table_->updateGeometry(); });
    for (int row = 0; row < int(DetailsRowCount); ++row) {
        SetRow(row, DetailsRow{.Value = std::string(words_(WordId::DetailsNotEstimated)),
                               .Note = std::string(words_(WordId::DetailsWindowWorking))});
    }
}

QLayout* DetailsWindow::BuildFrequencyRow() {
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(Word(WordId::DetailsWindowFrequency));
    row->addWidget(caption);
    frequency_ = new QLineEdit;
    frequency_->setObjectName(QStringLiteral("DetailsFrequency"));
    caption->setBuddy(frequency_);
    row->addWidget(frequency_);
    frequencyUnit_ = new QComboBox;
    frequencyUnit_->setObjectName(QStringLiteral("DetailsFrequencyUnit"));
    frequencyUnit_->addItem(QStringLiteral("kHz"), static_cast<int>(FrequencyUnit::KiloHertz));
    frequencyUnit_->addItem(QStringLiteral("MHz"), static_cast<int>(FrequencyUnit::MegaHertz));
    frequencyUnit_->setCurrentIndex(1);
    row->addWidget(frequencyUnit_);
    row->addStretch();
    auto* copy = new QPushButton(Word(WordId::DetailsWindowCopy));
    copy->setObjectName(QStringLiteral("DetailsCopy"));
    row->addWidget(copy);
    connect(frequency_, &QLineEdit::textEdited, this, &DetailsWindow::FrequencyEdited);
    connect(frequencyUnit_, &QComboBox::currentIndexChanged, this, &DetailsWindow::FrequencyEdited);
    connect(copy, &QPushButton::clicked, this, &DetailsWindow::Copy);
    return row;
}

// Opens on the owner's screen, within its available area whatever the scale, centred
// on the owner and never below the least size that shows the table's columns.
void DetailsWindow::FitToScreen(QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    setMinimumSize(Bounded(LeastSize, area));
    resize(Bounded(WantedSize, area));
    QRect placed(QPoint(), size() + FrameAllowance);
    placed.moveCenter(owner != nullptr ? owner->frameGeometry().center() : area.center());
    placed.moveLeft(std::clamp(placed.left(), area.left(),
                               std::max(area.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(),
                              std::max(area.top(), area.bottom() + 1 - placed.height())));
    move(placed.topLeft());
}

// The exact inductance of a large winding takes long: it is worked out on a thread of
// its own, which ends by itself also when the window has closed meanwhile.
void DetailsWindow::Start(const DetailsRequest& request) {
    auto result = std::make_shared<physics::CoilDetails>();
    QThread* worker = QThread::create([request, result] { *result = WorkOutDetails(request); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, result] { Show(*result); });
    worker->start();
}

// The figures arrive at the default frequency. A frequency the user typed meanwhile is
// read in the unit the user saw while typing it.
void DetailsWindow::Show(const physics::CoilDetails& details) {
    details_ = details;
    if (!frequencyTouched_) {
        FillDefaultFrequency();
    }
    ReadTypedFrequency();
    emit Ready();
}

void DetailsWindow::FillDefaultFrequency() {
    const bool mega = details_->Frequency >= 1e6;
    const QSignalBlocker blockUnit(frequencyUnit_);
    frequencyUnit_->setCurrentIndex(mega ? 1 : 0);
    frequency_->setText(QString::fromStdString(
        PlainNumberText(details_->Frequency / (mega ? 1e6 : 1e3), mark_.toLatin1(), 6)));
}

void DetailsWindow::FrequencyEdited() {
    frequencyTouched_ = true;
    ReadTypedFrequency();
}

// An accepted frequency moves the figures to it; a refused one leaves them where they
// are, and the field says why.
void DetailsWindow::ReadTypedFrequency() {
    const auto unit = static_cast<FrequencyUnit>(frequencyUnit_->currentData().toInt());
    const FrequencyReading reading =
        ReadFrequency(frequency_->text().toStdString(), mark_.toLatin1(), unit);
    if (details_ && reading.Accepted()) {
        MoveDetails(*details_, reading.Hertz);
    }
    if (details_) {
        Fill();
    }
    ShowReading(reading);
}

void DetailsWindow::ShowReading(const FrequencyReading& reading) {
    if (reading.Accepted()) {
        // A palette of no roles of its own: the field's colours are the window's again.
        frequency_->setPalette(QPalette());
        frequencyReason_->clear();
        frequency_->setAccessibleDescription(QString());
        return;
    }
    QPalette palette = frequency_->palette();
    palette.setColor(QPalette::Base, RefusedFieldColour);
    frequency_->setPalette(palette);
    const QString reason = QString::fromStdString(RefusalLine(
        UserVoice(), *reading.Refusal,
        details_ ? std::optional<double>(details_->Frequency) : std::nullopt));
    QPalette reasonPalette = frequencyReason_->palette();
    reasonPalette.setColor(QPalette::WindowText, RefusedTextColour);
    frequencyReason_->setPalette(reasonPalette);
    frequencyReason_->setText(reason);
    frequency_->setAccessibleDescription(reason);
}

void DetailsWindow::Fill() {
    const physics::CoilDetails& d = *details_;
    const auto rows = DetailsTable(d, UserVoice(), wireNote_);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SetRow(int(row), rows[row]);
    }
    std::optional<double> resonance;
    if (d.SelfResonance.Estimated()) {
        resonance = d.SelfResonance.Value;
    }
    plot_->SetCurve(ImpedanceCurve(d, CurveSamples), d.Frequency, resonance);
}

void DetailsWindow::SetRow(int row, const DetailsRow& shown) {
    const QString note = QString::fromStdString(shown.Note);
    const QString cells[] = {QString::fromStdString(shown.Figure),
                             QString::fromStdString(shown.Value), note};
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setToolTip(note);
        if (shown.Outside && column == 1) {
            item->setForeground(OutsideColour);
        }
        table_->setItem(row, column, item);
    }
}

QString DetailsWindow::TableText() const {
    QStringList lines;
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table_->columnCount(); ++column) {
            cells.append(table_->item(row, column)->text());
        }
        while (!cells.isEmpty() && cells.back().isEmpty()) {
            cells.removeLast();
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return windowTitle() + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

QString DetailsWindow::Word(WordId id) const {
    const std::string_view words = words_(id);
    return QString::fromUtf8(words);
}

QStringList DetailsWindow::PlotTexts() const {
    return plot_->Texts();
}

void DetailsWindow::Copy() const {
    QGuiApplication::clipboard()->setText(TableText());
}

void DetailsWindow::ShowMethods() {
    if (!methods_) {
        methods_ = new QTextBrowser(this);
        methods_->setWindowFlag(Qt::Window);
        methods_->setAttribute(Qt::WA_DeleteOnClose);
        methods_->setObjectName(QStringLiteral("DetailsMethodsHelp"));
        methods_->setWindowTitle(Word(WordId::DetailsWindowMethodsTitle));
        QFile file(HelpResourcePath("help/methods.html", words_.Code()));
        if (file.open(QIODevice::ReadOnly)) {
            methods_->setHtml(QString::fromUtf8(file.readAll()));
        }
        methods_->resize(Bounded(QSize(560, 520), screen()->availableGeometry()));
    }
    methods_->show();
    methods_->raise();
    methods_->activateWindow();
}

DetailsWindows::~DetailsWindows() {
    CloseAll();
}

DetailsWindow* DetailsWindows::Show(const DetailsRequest& request) {
    const auto slot = static_cast<std::size_t>(request.Panel);
    // A window of the answer the panel showed before goes; it deletes itself. A window
    // closed a moment ago is on its way out too.
    if (windows_[slot] && (questions_[slot] != request.Question || !windows_[slot]->isVisible())) {
        windows_[slot]->close();
        windows_[slot] = nullptr;
    }
    if (!windows_[slot]) {
        windows_[slot] = new DetailsWindow(request, owner_, words_ ? *words_ : Catalogue());
        questions_[slot] = request.Question;
    }
    windows_[slot]->show();
    windows_[slot]->raise();
    windows_[slot]->activateWindow();
    return windows_[slot];
}

DetailsWindow* DetailsWindows::Open(PanelId panel) const {
    return windows_[static_cast<std::size_t>(panel)];
}

void DetailsWindows::CloseAll() {
    for (QPointer<DetailsWindow>& window : windows_) {
        if (window) {
            window->close();
        }
    }
}

} // namespace wendova
