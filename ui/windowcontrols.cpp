// SPDX-License-Identifier: MIT
#include "ui/windowcontrols.h"

#include "control/names.h"
#include "ui/noticeframe.h"
#include "ui/resultpanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace wendova {

namespace {

template <typename T> T* Typed(const QHash<QString, QWidget*>& built, const char* name) {
    T* control = qobject_cast<T*>(built.value(QString::fromUtf8(name)));
    if (control == nullptr) {
        qFatal("the main window has no control %s of the kind the program needs", name);
    }
    return control;
}

// A control found by name, of the kind the program needs: ends the program otherwise.
template <typename T> T* As(QWidget* widget, ControlId control) {
    T* typed = qobject_cast<T*>(widget);
    if (typed == nullptr) {
        qFatal("the main window's control %s is not of the kind the program needs", Name(control));
    }
    return typed;
}

} // namespace

WindowControls FindControls(QWidget* window, const QHash<QString, QWidget*>& built) {
    WindowControls controls;
    controls.Window = window;
    controls.CalculateButton = Typed<QPushButton>(built, CalculateButtonName);
    controls.Every = std::vector<QWidget*>(built.cbegin(), built.cend());
    for (const auto& [field, name] : names::Fields) {
        controls.Fields[field] = Typed<QLineEdit>(built, name);
    }
    for (const auto& [panel, name] : names::Panels) {
        controls.Panels[panel] = Typed<ResultPanel>(built, name);
    }
    for (const auto& [control, name] : names::Controls) {
        controls.Controls[control] = Typed<QWidget>(built, name);
    }
    for (ControlId option : AllOptions) {
        controls.Option(option);
    }
    return controls;
}

QRadioButton* WindowControls::Option(ControlId option) const {
    return As<QRadioButton>(Control(option), option);
}

QComboBox* WindowControls::List(ControlId list) const {
    return As<QComboBox>(Control(list), list);
}

QPushButton* WindowControls::Button(ControlId button) const {
    return As<QPushButton>(Control(button), button);
}

} // namespace wendova
