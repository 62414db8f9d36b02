// SPDX-License-Identifier: MIT
#include "web/webplatform.h"

#include "calc/report.h"
#include "control/detailsrequest.h"
#include "control/messages.h"
#include "control/names.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

// The page's side: Module.screen, set by the page before the module starts.
// clang-format off
EM_JS(void, ScreenMessage, (const char* text), {
    Module.screen.showMessage(UTF8ToString(text));
});
EM_JS(void, ScreenFocus, (const char* name), {
    Module.screen.focus(UTF8ToString(name));
});
EM_JS(void, ScreenBeep, (), {
    Module.screen.beep();
});
// A new UTF-8 copy of a field's text, for the caller to free.
EM_JS(char*, ScreenFieldText, (const char* name), {
    const text = Module.screen.fieldText(UTF8ToString(name));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, ScreenSetFieldText, (const char* name, const char* text), {
    Module.screen.setFieldText(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, ScreenSetFieldNote, (const char* name, const char* note), {
    Module.screen.setFieldNote(UTF8ToString(name), UTF8ToString(note));
});
EM_JS(void, ScreenClearPanel, (const char* name), {
    Module.screen.clearPanel(UTF8ToString(name));
});
EM_JS(void, ScreenPanelBackground, (const char* name, unsigned rgb), {
    Module.screen.setPanelBackground(UTF8ToString(name), rgb);
});
EM_JS(void, ScreenPrintLine, (const char* name, const char* text, bool bold, unsigned rgb), {
    Module.screen.printLine(UTF8ToString(name), UTF8ToString(text), bold, rgb);
});
EM_JS(void, ScreenVisible, (const char* name, bool visible), {
    Module.screen.setVisible(UTF8ToString(name), visible);
});
EM_JS(void, ScreenCaption, (const char* name, const char* caption), {
    Module.screen.setCaption(UTF8ToString(name), UTF8ToString(caption));
});
EM_JS(void, ScreenCaptionColour, (const char* name, unsigned rgb), {
    Module.screen.setCaptionColour(UTF8ToString(name), rgb);
});
EM_JS(void, ScreenCheckOption, (const char* name), {
    Module.screen.checkOption(UTF8ToString(name));
});
EM_JS(void, ScreenClearList, (const char* name), {
    Module.screen.clearList(UTF8ToString(name));
});
EM_JS(void, ScreenAddItem, (const char* name, const char* item), {
    Module.screen.addItem(UTF8ToString(name), UTF8ToString(item));
});
EM_JS(void, ScreenSelectItem, (const char* name, int index), {
    Module.screen.selectItem(UTF8ToString(name), index);
});
EM_JS(int, ScreenSelectedItem, (const char* name), {
    return Module.screen.selectedItem(UTF8ToString(name));
});
EM_JS(void, ScreenHelp, (const char* name), {
    Module.screen.showHelp(UTF8ToString(name));
});
EM_JS(void, ScreenDetails, (const char* panel), {
    Module.screen.showDetails(UTF8ToString(panel));
});
// clang-format on

namespace wendova {

void WebPlatform::ShowMessage(const Message&, const std::string& text) {
    ScreenMessage(text.c_str());
}

void WebPlatform::SetFocus(FieldId field) {
    ScreenFocus(Name(field));
}

void WebPlatform::Beep() {
    ScreenBeep();
}

std::string WebPlatform::FieldText(FieldId field) const {
    const std::unique_ptr<char, decltype(&std::free)> text(ScreenFieldText(Name(field)),
                                                           &std::free);
    return text.get();
}

void WebPlatform::SetFieldText(FieldId field, const std::string& text) {
    ScreenSetFieldText(Name(field), text.c_str());
}

void WebPlatform::SetFieldNote(FieldId field, const std::string& note) {
    ScreenSetFieldNote(Name(field), note.c_str());
}

void WebPlatform::ClearPanel(PanelId panel) {
    ScreenClearPanel(Name(panel));
}

void WebPlatform::SetPanelBackground(PanelId panel, unsigned rgb) {
    ScreenPanelBackground(Name(panel), rgb);
}

void WebPlatform::SetPanelBold(PanelId panel, bool bold) {
    pens_[panel].Bold = bold;
}

void WebPlatform::SetPanelColour(PanelId panel, unsigned rgb) {
    pens_[panel].Colour = rgb;
}

// Each line between CR LF pairs is one element of the panel.
void WebPlatform::PrintOnPanel(PanelId panel, const std::string& text) {
    const Pen pen = pens_[panel];
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(CrLf, start);
        ScreenPrintLine(Name(panel), text.substr(start, end - start).c_str(), pen.Bold, pen.Colour);
        if (end == std::string::npos) {
            break;
        }
        start = end + std::char_traits<char>::length(CrLf);
    }
}

void WebPlatform::SetVisible(ControlId control, bool visible) {
    ScreenVisible(Name(control), visible);
}

void WebPlatform::SetCaption(ControlId control, const std::string& caption) {
    ScreenCaption(Name(control), caption.c_str());
}

void WebPlatform::SetCaptionColour(ControlId control, unsigned rgb) {
    ScreenCaptionColour(Name(control), rgb);
}

void WebPlatform::CheckOption(ControlId option) {
    ScreenCheckOption(Name(option));
}

void WebPlatform::FillList(ControlId list, const std::vector<std::string>& items, int selected) {
    ScreenClearList(Name(list));
    for (const std::string& item : items) {
        ScreenAddItem(Name(list), item.c_str());
    }
    ScreenSelectItem(Name(list), selected);
}

int WebPlatform::SelectedItem(ControlId list) const {
    return ScreenSelectedItem(Name(list));
}

void WebPlatform::ShowHelp(HelpWindowId window) {
    ScreenHelp(Name(window));
}

// The page's details window of the panel: it asks for the coil itself (WendovaOpenDetails)
// and has its details worker work the figures out, again whenever a frequency is typed.
void WebPlatform::ShowDetails(const DetailsRequest& request) {
    ScreenDetails(Name(request.Panel));
}

} // namespace wendova
