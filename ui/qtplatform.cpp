// SPDX-License-Identifier: MIT
#include "ui/qtplatform.h"

#include "ui/captionfit.h"
#include "ui/noticeframe.h"
#include "ui/resultpanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace wendova {

namespace {

QColor Rgb(unsigned rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

void QtPlatform::ShowMessage(const Message&, const std::string& text) {
    QMessageBox box(QMessageBox::Information, Text(title_), Text(text), QMessageBox::Ok,
                    controls_.Window);
    // The window's own font and a plain OK button, whatever the desktop's theme adds.
    box.setFont(controls_.Window->font());
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.button(QMessageBox::Ok)->setText(Text(ok_));
    box.exec();
}

void QtPlatform::SetFocus(FieldId field) {
    controls_.Field(field)->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::Beep() {
    ++beeps_;
    QApplication::beep();
}

std::string QtPlatform::FieldText(FieldId field) const {
    return controls_.Field(field)->text().toStdString();
}

void QtPlatform::SetFieldText(FieldId field, const std::string& text) {
    controls_.Field(field)->setText(Text(text));
}

// The note stays until the text next changes, by the user or the program.
void QtPlatform::SetFieldNote(FieldId field, const std::string& note) {
    QLineEdit* edit = controls_.Field(field);
    edit->setToolTip(Text(note));
    edit->setAccessibleDescription(Text(note));
    QObject::connect(
        edit, &QLineEdit::textChanged, edit,
        [edit] {
            edit->setToolTip(QString());
            edit->setAccessibleDescription(QString());
        },
        Qt::SingleShotConnection);
}

void QtPlatform::ClearPanel(PanelId panel) {
    controls_.Panel(panel)->Clear();
}

void QtPlatform::SetPanelBackground(PanelId panel, unsigned rgb) {
    controls_.Panel(panel)->SetBackground(Rgb(rgb));
}

void QtPlatform::SetPanelBold(PanelId panel, bool bold) {
    controls_.Panel(panel)->SetBold(bold);
}

void QtPlatform::SetPanelColour(PanelId panel, unsigned rgb) {
    controls_.Panel(panel)->SetColour(Rgb(rgb));
}

void QtPlatform::PrintOnPanel(PanelId panel, const std::string& text) {
    controls_.Panel(panel)->Print(Text(text));
}

void QtPlatform::SetVisible(ControlId control, bool visible) {
    controls_.Control(control)->setVisible(visible);
}

void QtPlatform::SetCaption(ControlId control, const std::string& caption) {
    QWidget* widget = controls_.Control(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Text(caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(Text(caption));
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(Text(caption));
    }
    FitCaption(widget);
}

void QtPlatform::SetCaptionColour(ControlId control, unsigned rgb) {
    QWidget* widget = controls_.Control(control);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Rgb(rgb));
    palette.setColor(QPalette::ButtonText, Rgb(rgb));
    widget->setPalette(palette);
}

void QtPlatform::CheckOption(ControlId option) {
    auto* button = qobject_cast<QAbstractButton*>(controls_.Control(option));
    // The selection handler has run already: the user's toggle is the only one that
    // may run it.
    const QSignalBlocker blocker(button);
    button->setChecked(true);
}

void QtPlatform::FillList(ControlId list, const std::vector<std::string>& items, int selected) {
    QComboBox* combo = controls_.List(list);
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const std::string& item : items) {
        combo->addItem(Text(item));
    }
    combo->setCurrentIndex(selected);
}

int QtPlatform::SelectedItem(ControlId list) const {
    return controls_.List(list)->currentIndex();
}

void QtPlatform::ShowHelp(HelpWindowId window) {
    help_.Show(window);
}

void QtPlatform::ShowDetails(const DetailsRequest& request) {
    details_.Show(request);
}

} // namespace wendova
