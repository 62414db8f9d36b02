// SPDX-License-Identifier: MIT
#include "ui/controlbuilder.h"

#include "ui/captionfit.h"
#include "ui/entryfield.h"
#include "ui/fonts.h"
#include "ui/framebox.h"
#include "ui/noticeframe.h"
#include "ui/resources.h"
#include "ui/resultpanel.h"
#include "ui/svgicon.h"
#include "ui/svgpicture.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace wendova {

namespace {

constexpr QRgb ButtonFace = colour::Grey;

QColor Colour(unsigned rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QWidget* Create(const ControlRow& row, QWidget* parent, const Catalogue& words) {
    const QString caption = QString::fromStdString(ShownText(row, words));
    switch (row.Kind) {
    case ControlKind::Frame:
        return new FrameBox(parent); // its title comes after its font: see Fill
    case ControlKind::Option:
        return new QRadioButton(caption, parent);
    case ControlKind::Picture:
        return new IconPicture(parent);
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::Field:
        return new EntryField(parent); // its text comes after its font: see Fill
    case ControlKind::Combo:
        return new QComboBox(parent);
    case ControlKind::Image:
        return new SvgPicture(ResourcePath(row.Text), parent);
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::Panel:
        return new ResultPanel(parent);
    case ControlKind::Notice:
        return new NoticeFrame(parent); // its title comes after its font: see Fill
    case ControlKind::Bar:
        return new QWidget(parent);
    }
    return nullptr;
}

// Buttons and the unit list keep the classic light face with black text.
bool HasButtonFace(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Combo;
}

QPalette ControlPalette(const ControlRow& row, QPalette palette) {
    if (HasButtonFace(row.Kind)) {
        palette = QPalette(Colour(ButtonFace), Colour(ButtonFace));
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
    }
    if (row.Back != NoColour) {
        palette.setColor(QPalette::Window, Colour(row.Back));
        // An option button paints its background in the button role; its check circle
        // stays white.
        palette.setColor(QPalette::Button, Colour(row.Back));
        palette.setColor(QPalette::Base,
                         row.Kind == ControlKind::Option ? QColor(Qt::white) : Colour(row.Back));
    }
    if (row.Fore != NoColour) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, Colour(row.Fore));
        }
    }
    if (row.Kind == ControlKind::Option) {
        palette.setColor(QPalette::Text, Qt::black); // the dot in the white circle
    }
    return palette;
}

void Dress(QWidget* widget, const ControlRow& row) {
    widget->setObjectName(QString::fromUtf8(row.Name));
    widget->setGeometry(PixelRect(row.X, row.Y, row.Width, row.Height));
    widget->setFont(WindowFont(row.Font));
    widget->setPalette(ControlPalette(row, widget->palette()));
    // Labels are transparent; everything else with a colour of its own paints it.
    widget->setAutoFillBackground(row.Back != NoColour && row.Kind != ControlKind::Panel);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (row.Hidden) {
        widget->hide();
    }
}

// A field's text and a frame's title are laid out again with every font they are
// given: they are set once the control's own font is.
void Fill(QWidget* widget, const ControlRow& row, const Catalogue& words) {
    const QString caption = QString::fromStdString(ShownText(row, words));
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && row.Kind == ControlKind::Field) {
        field->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget);
               frame && (row.Kind == ControlKind::Frame || row.Kind == ControlKind::Notice)) {
        frame->setTitle(caption);
    }
}

} // namespace

QPalette WindowPalette() {
    QPalette palette(Colour(ButtonFace), Colour(WindowBack));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Colour(ButtonFace));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, Qt::darkGray);
    return palette;
}

QHash<QString, QWidget*> BuildControls(QWidget* window, std::span<const ControlRow> table,
                                       const Catalogue& words) {
    QHash<QString, QWidget*> controls;
    for (const ControlRow& row : table) {
        QWidget* parent = row.Parent ? controls.value(QString::fromUtf8(row.Parent)) : window;
        QWidget* widget = Create(row, parent, words);
        Dress(widget, row);
        Fill(widget, row, words);
        FitCaption(widget);
        controls.insert(widget->objectName(), widget);
    }
    return controls;
}

void NameControls(const QHash<QString, QWidget*>& controls,
                  std::span<const AccessibleNameRow> names, const Catalogue& words) {
    for (const AccessibleNameRow& row : names) {
        QWidget* control = controls.value(QString::fromUtf8(row.Control));
        if (row.Label != nullptr) {
            // A label's buddy is named by the label's caption, whatever it shows now.
            qobject_cast<QLabel*>(controls.value(QString::fromUtf8(row.Label)))->setBuddy(control);
        } else if (row.Name) {
            control->setAccessibleName(QString::fromUtf8(words(*row.Name)));
        }
    }
}

void SpeakCaptions(const QHash<QString, QWidget*>& controls, std::span<const ControlRow> table,
                   const Catalogue& words) {
    for (const ControlRow& row : table) {
        QWidget* widget = controls.value(QString::fromUtf8(row.Name));
        if (!row.Caption || widget == nullptr) {
            continue;
        }
        const QString caption = QString::fromStdString(ShownText(row, words));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(caption);
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            frame->setTitle(caption);
        }
        FitCaption(widget);
    }
}

void SetTabOrder(const QHash<QString, QWidget*>& controls, std::span<const char* const> order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(controls.value(QString::fromUtf8(order[i - 1])),
                             controls.value(QString::fromUtf8(order[i])));
    }
}

} // namespace wendova
