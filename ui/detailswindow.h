// SPDX-License-Identifier: MIT
// The coil details of one answer in a window of its own: the figures of the real
// winding, AC resistance, reactance and Q at a frequency the user types, and the
// impedance against frequency. The figures come from control/ (control/detailsrequest.h):
// worked out there off the window's thread, moved there to the frequency typed, which
// control/ also reads and refuses.
#pragma once

#include "control/detailsrequest.h"
#include "control/detailstable.h"
#include "control/ids.h"
#include "words/catalogue.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;
class QTextBrowser;

namespace wendova {

class ImpedancePlot;

class DetailsWindow : public QWidget {
    Q_OBJECT
public:
    // Opens with its figures being worked out, in the language of `words`; `owner` is the
    // main window, whose screen the window opens on.
    explicit DetailsWindow(const DetailsRequest& request, QWidget* owner = nullptr,
                           const Catalogue& words = Catalogue());

    // The plot's words as it draws them (ImpedancePlot::Texts).
    QStringList PlotTexts() const;

    // The table as text: one row a line, its cells separated by tabs.
    QString TableText() const;

signals:
    // The details are worked out and shown.
    void Ready();

private:
    friend struct DetailsProbe; // the window tests' view of the figures and the plot

    QWidget* BuildContent();
    void BuildTable();
    QLayout* BuildFrequencyRow();
    void FitToScreen(QWidget* owner);
    void Start(const DetailsRequest& request);
    void Show(const physics::CoilDetails& details);
    void FillDefaultFrequency();
    void FrequencyEdited();
    void ReadTypedFrequency();
    void ShowReading(const FrequencyReading& reading);
    void Fill();
    void SetRow(int row, const DetailsRow& shown);
    void ShowMethods();
    void Copy() const;
    QString Word(WordId id) const;
    Voice UserVoice() const { return {&words_, mark_.toLatin1()}; }

    Catalogue words_;
    QChar mark_;
    // The wire gauge of the request's wire, opening a row's note (DetailsTable).
    std::string wireNote_;
    QScrollArea* scroll_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLineEdit* frequency_ = nullptr;
    QComboBox* frequencyUnit_ = nullptr;
    QLabel* frequencyReason_ = nullptr;
    ImpedancePlot* plot_ = nullptr;
    QPointer<QTextBrowser> methods_;
    std::optional<physics::CoilDetails> details_;
    // The user has typed a frequency or chosen a unit: from then on the field and its
    // unit are the user's, never filled in or switched by the window.
    bool frequencyTouched_ = false;
};

// At most one details window a panel: opening an open one brings it up, showing the
// answer the panel shows now. Nothing is built before the first window opens.
class DetailsWindows {
public:
    explicit DetailsWindows(QWidget* owner) : owner_(owner) {}

    // The language the windows open in from now on: the main window's (English until it
    // says). `words` outlives the windows.
    void SetWords(const Catalogue* words) { words_ = words; }
    ~DetailsWindows();
    DetailsWindows(const DetailsWindows&) = delete;
    DetailsWindows& operator=(const DetailsWindows&) = delete;

    // Opens the details of the request's answer, replacing a window of the answer its
    // panel showed before.
    DetailsWindow* Show(const DetailsRequest& request);
    DetailsWindow* Open(PanelId panel) const;
    void CloseAll();

private:
    QWidget* owner_;
    const Catalogue* words_ = nullptr;
    std::array<QPointer<DetailsWindow>, 3> windows_;
    std::array<std::string, 3> questions_;
};

} // namespace wendova
