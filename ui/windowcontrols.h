// SPDX-License-Identifier: MIT
#pragma once

#include "control/ids.h"

#include <QHash>
#include <QString>

#include <map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace wendova {

class NoticeFrame;
class ResultPanel;

// The main window's controls that the program reaches after start-up, found through the
// name tables (control/names.h) once, when the window is built, and checked then: a
// field is a line edit, a panel a result panel, an option an option button.
struct WindowControls {
    QWidget* Window = nullptr;
    QPushButton* CalculateButton = nullptr; // the calculator never reaches it
    std::map<FieldId, QLineEdit*> Fields;
    std::map<PanelId, ResultPanel*> Panels;
    std::map<ControlId, QWidget*> Controls;
    // Every control of the window, those above included, for what applies to them all.
    std::vector<QWidget*> Every;

    QLineEdit* Field(FieldId field) const { return Fields.at(field); }
    ResultPanel* Panel(PanelId panel) const { return Panels.at(panel); }
    // Any control the calculator dresses.
    QWidget* Control(ControlId control) const { return Controls.at(control); }
    QRadioButton* Option(ControlId option) const;
    QComboBox* List(ControlId list) const;
    QPushButton* Button(ControlId button) const;
};

// The typed controls of `window` from the controls built by name; a control that is
// missing or of another kind ends the program with its name.
WindowControls FindControls(QWidget* window, const QHash<QString, QWidget*>& built);

} // namespace wendova
