// SPDX-License-Identifier: MIT
// The page's side of the window: the screen the calculator draws on (Module.screen,
// called from web/webplatform.cpp) and the window's events handed to the calculator
// as the Qt window hands them, through the functions of web/webwindow.cpp.
"use strict";

(() => {
  const byId = (id) => document.getElementById(id);
  const hex = (rgb) => "#" + (rgb & 0xffffff).toString(16).padStart(6, "0").toUpperCase();
  // The page's window and the controls the page wires by what they do; their names are
  // the calculator's (web/pagewriter.cpp writes the window from its tables).
  const mainWindow = () => byId("Viewport").querySelector("main");
  const calling = (name) => document.querySelector(`[data-call="${name}"]`);
  const unitList = () => calling("WendovaUnitSelected");
  const backspace = 8;
  const del = 127;

  // The page's words in every language, as wendova-webpage writes them from the word
  // catalogue: the languages a user chooses, each by its own name; the words of the
  // page's markup and script; the help texts each language has.
  const catalogue = JSON.parse(byId("Words").textContent);
  const languageKey = "wendova-language";
  const stored = () => {
    try {
      return localStorage.getItem(languageKey);
    } catch (error) {
      return null; // no storage on this page: the browser's languages decide
    }
  };
  // The language chosen on the page, kept in the browser; else the first of the
  // browser's languages that the catalogue has (its language part: "de-AT" is "de");
  // else English.
  function chosenLanguage() {
    const kept = stored();
    if (kept !== null && catalogue.words[kept] !== undefined) {
      return kept;
    }
    const codes = catalogue.languages.map(([code]) => code);
    for (const tag of navigator.languages ?? [navigator.language]) {
      const code = tag.split(/[-_]/)[0].toLowerCase();
      if (codes.includes(code)) {
        return code;
      }
    }
    return "en";
  }
  let language = chosenLanguage();
  // A word of the page in its language, its %1 to %9 filled with the arguments.
  const say = (id, ...args) => (catalogue.words[language][id] ?? catalogue.words.en[id])
    .replace(/%([1-9])/g, (placeholder, n) => args[n - 1] ?? placeholder);
  // Every element of the page that shows a word of the catalogue, in the language: its
  // text (said with its data-word-arg, if any), its name (without the spaces that place
  // a caption), its picture's text, its description.
  function dressPage() {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll("[data-word]")) {
      element.textContent = say(element.dataset.word, element.dataset.wordArg);
    }
    for (const element of document.querySelectorAll("[data-word-label]")) {
      element.setAttribute("aria-label", say(element.dataset.wordLabel).trim());
    }
    // A panel's name, which the answer it holds follows once the calculator has printed.
    for (const element of document.querySelectorAll("[data-word-name]")) {
      element.setAttribute("aria-label", say(element.dataset.wordName));
    }
    for (const element of document.querySelectorAll("[data-word-alt]")) {
      element.setAttribute("alt", say(element.dataset.wordAlt));
    }
    for (const element of document.querySelectorAll("[data-word-content]")) {
      element.setAttribute("content", say(element.dataset.wordContent));
    }
    // The choice lists each language by its own name; the pseudo-language of the tests
    // only while it is the language.
    const choice = byId("Language");
    const listed = catalogue.languages.some(([code]) => code === language) ? catalogue.languages
      : [...catalogue.languages, [language, catalogue.words[language].LanguageName]];
    choice.replaceChildren(...listed.map(([code, name]) => {
      const option = new Option(name, code, false, code === language);
      option.lang = code;
      return option;
    }));
  }
  dressPage();
  // The help text of a help window in the language, where it has one; else English.
  function helpAddress(content) {
    const file = content.slice(content.lastIndexOf("/") + 1);
    return catalogue.help[language]?.includes(file) ? `help/${language}/${file}` : content;
  }

  // The marks of the browser's language, as the desktop takes them from the locale:
  // the decimal mark and the group separator of a grouped number, 0 for none.
  function languageMarks(language) {
    const parts = new Intl.NumberFormat(language).formatToParts(1234567.5);
    const part = (type) => parts.find((p) => p.type === type)?.value;
    const point = part("decimal") ?? ".";
    const group = part("group");
    return [point.codePointAt(0), group === undefined ? 0 : group.codePointAt(0)];
  }

  // Message boxes come one at a time; the focus the calculator gives while one is
  // open goes to its field when the last one closes, as after a modal box on the desktop.
  const messages = [];
  let pendingFocus = null;
  let audio = null;

  // A dialog that holds the keyboard: the message box, the help windows, and the
  // details on a narrow screen. The details beside a wide window leave it usable.
  function modalOpen() {
    return document.querySelector("dialog[open]:modal") !== null;
  }

  // Whether an event happened within a dialog, where the window's keys do not apply.
  function inDialog(event) {
    return event.target instanceof Element && event.target.closest("dialog") !== null;
  }

  function showNextMessage() {
    const box = byId("MessageBox");
    if (box.open || messages.length === 0) {
      return;
    }
    byId("MessageText").textContent = messages.shift();
    box.showModal();
    byId("MessageOk").focus();
  }

  function afterDialog() {
    if (messages.length > 0) {
      showNextMessage();
      return;
    }
    if (!modalOpen() && pendingFocus !== null) {
      const field = byId(pendingFocus);
      pendingFocus = null;
      field.focus();
    }
  }

  // A short tone for the calculator's beep; the page keeps quiet until the user has
  // touched it, as browsers require.
  function beep() {
    try {
      audio = audio ?? new AudioContext();
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      volume.gain.value = 0.05;
      tone.frequency.value = 800;
      tone.connect(volume).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.08);
    } catch (error) {
      // No sound on this page: the beep is not heard.
    }
    document.documentElement.dataset.beeps = String(Number(document.documentElement.dataset.beeps ?? 0) + 1);
  }

  // The element that shows a control's caption: an option button's label.
  function captionOf(name) {
    const control = byId(name);
    return control instanceof HTMLInputElement ? byId(name + "Caption") : control;
  }

  const helpLoaded = {};
  function showHelp(name) {
    const dialog = byId(name);
    if (!helpLoaded[name]) {
      helpLoaded[name] = fetch(helpAddress(dialog.dataset.content))
        .then((response) => response.text())
        .then((html) => {
          dialog.querySelector(".helptext").innerHTML = html;
        });
    }
    helpLoaded[name].finally(() => {
      if (!dialog.open) {
        dialog.showModal();
        dialog.querySelector(".ok").focus();
      }
    });
  }

  // A field is described by the units shown beside it.
  function describeFields() {
    for (const field of document.querySelectorAll("input[data-units]")) {
      const shown = field.dataset.units.split(" ").filter((id) => !byId(id).hidden);
      field.setAttribute("aria-describedby", shown.join(" "));
    }
  }

  // A dialog is named by its title as read, without the spaces that place it; again
  // when the title is said in another language.
  function nameDialogs() {
    for (const dialog of document.querySelectorAll("dialog[aria-labelledby], dialog[data-titled-by]")) {
      const title = byId(dialog.dataset.titledBy ?? dialog.getAttribute("aria-labelledby"));
      if (title !== null && (dialog.dataset.titledBy !== undefined || title.textContent !== title.textContent.trim())) {
        dialog.setAttribute("aria-label", title.textContent.trim());
        dialog.dataset.titledBy = title.id;
        dialog.removeAttribute("aria-labelledby");
      }
    }
  }

  // The decimal mark of the browser's language, which the reports use.
  let decimalMark = ".";

  // The panels' buttons and menu follow what the panels hold, once the calculator's
  // call that printed on them is over.
  let panelsChanged = () => {};

  const screen = {
    showMessage(text) {
      messages.push(text);
      showNextMessage();
    },
    focus(name) {
      if (modalOpen()) {
        pendingFocus = name;
      } else {
        byId(name).focus();
      }
    },
    beep,
    fieldText: (name) => byId(name).value,
    setFieldText(name, text) {
      clearFieldNote(byId(name));
      byId(name).value = text;
    },
    // What the field's text stands for, until the text next changes.
    setFieldNote(name, note) {
      const field = byId(name);
      field.title = note;
      field.setAttribute("aria-description", note);
      field.addEventListener("input", () => clearFieldNote(field), { once: true });
    },
    clearPanel(name) {
      byId(name).replaceChildren();
      panelsChanged();
    },
    setPanelBackground(name, rgb) {
      const panel = byId(name);
      panel.style.backgroundColor = hex(rgb);
      panel.replaceChildren();
      panelsChanged();
    },
    printLine(name, text, bold, rgb) {
      const line = document.createElement("div");
      line.textContent = text;
      line.style.fontWeight = bold ? "bold" : "normal";
      line.style.color = hex(rgb);
      byId(name).append(line);
      panelsChanged();
    },
    setVisible(name, visible) {
      // The attribute, which a diagram drawn within the page (an <svg>) has too.
      byId(name).toggleAttribute("hidden", !visible);
      describeFields();
    },
    setCaption(name, caption) {
      const target = captionOf(name);
      const title = byId(name + "Title");
      (title ?? target).textContent = caption;
    },
    setCaptionColour(name, rgb) {
      captionOf(name).style.color = hex(rgb);
    },
    checkOption(name) {
      byId(name).checked = true;
    },
    clearList(name) {
      byId(name).replaceChildren();
    },
    addItem(name, item) {
      byId(name).append(new Option(item));
    },
    selectItem(name, index) {
      byId(name).selectedIndex = index;
    },
    selectedItem: (name) => byId(name).selectedIndex,
    showHelp,
  };

  function clearFieldNote(field) {
    field.removeAttribute("title");
    field.removeAttribute("aria-description");
  }

  // A panel's report, one line a line.
  function panelText(id) {
    return Array.from(byId(id).children, (line) => line.textContent).join("\n");
  }

  // The report of the active panel.
  function reportText(module, handle) {
    return panelText(module.ccall("WendovaActivePanel", "string", ["number"], [handle]));
  }

  // Text the user selected: in a field, or on the page.
  function hasSelection() {
    const active = document.activeElement;
    if ((active instanceof HTMLInputElement || active instanceof HTMLTextAreaElement) &&
        active.selectionStart !== active.selectionEnd) {
      return true;
    }
    const selection = document.getSelection();
    return selection !== null && !selection.isCollapsed && selection.toString() !== "";
  }

  // Text for the clipboard from a button or a menu: through the clipboard's interface,
  // or, where the page may not use it, through a copy command the page answers itself.
  let copying = null;
  async function copyText(text) {
    try {
      await navigator.clipboard.writeText(text);
    } catch (error) {
      copying = text;
      try {
        document.execCommand("copy");
      } finally {
        copying = null;
      }
    }
  }

  function wire(module, handle) {
    const call = (name, ...args) =>
      module.ccall(name, "number", ["number", ...args.map((a) => typeof a === "string" ? "string" : "number")], [handle, ...args]);

    // Each character goes through the key filter, as a typed key on the desktop: it is
    // inserted, replaced or swallowed where the selection stands.
    function typeFiltered(field, text) {
      for (const character of text) {
        const verdict = call("WendovaFilterKey", field.id, character.codePointAt(0));
        if (verdict < 0) {
          continue;
        }
        const start = field.selectionStart;
        const end = field.selectionEnd;
        if (verdict === backspace || verdict === del) {
          const from = start !== end ? start : verdict === backspace ? Math.max(0, start - 1) : start;
          const to = start !== end ? end : verdict === del ? Math.min(field.value.length, end + 1) : end;
          field.setRangeText("", from, to, "end");
        } else {
          field.setRangeText(String.fromCodePoint(verdict), start, end, "end");
        }
      }
    }

    for (const field of mainWindow().querySelectorAll("input.field")) {
      let composing = null;
      field.addEventListener("beforeinput", (event) => {
        if (event.isComposing) {
          return;
        }
        if (event.inputType === "insertText" && event.data) {
          event.preventDefault();
          typeFiltered(field, event.data);
        } else if (event.inputType === "deleteContentBackward" || event.inputType === "deleteContentForward") {
          const key = event.inputType === "deleteContentBackward" ? backspace : del;
          if (call("WendovaFilterKey", field.id, key) < 0) {
            event.preventDefault();
          }
        }
      });
      // Input methods and dead keys compose in the field; what they commit is typed
      // through the filter in place of the composition.
      field.addEventListener("compositionstart", () => {
        composing = { value: field.value, start: field.selectionStart, end: field.selectionEnd };
      });
      field.addEventListener("compositionend", (event) => {
        if (composing === null) {
          return;
        }
        field.value = composing.value;
        field.setSelectionRange(composing.start, composing.end);
        composing = null;
        if (event.data) {
          typeFiltered(field, event.data);
        }
      });
    }

    for (const option of mainWindow().querySelectorAll("input[type=radio]")) {
      option.addEventListener("change", (event) => {
        if (event.target.checked) {
          call("WendovaSelectOption", option.id);
        }
      });
    }

    const calculate = calling("WendovaCalculate");
    calculate.addEventListener("click", () => {
      // The details worker starts with the first answer, ready when its details are asked for.
      if (call("WendovaCalculate")) {
        prepareDetails();
      }
      // In one column the answer may stand below the screen's edge: it is brought into
      // view, unless a message box asks for the user first.
      // After the panels' buttons and order follow the new report.
      queueMicrotask(() => {
        if (getComputedStyle(mainWindow()).display === "grid" && !modalOpen()) {
          const panel = module.ccall("WendovaActivePanel", "string", ["number"], [handle]);
          const actions = document.querySelector(`.actions[data-panel="${panel}"]`);
          byId(panel).scrollIntoView({ block: "nearest" });
          if (actions && !actions.hidden) {
            actions.scrollIntoView({ block: "nearest" });
          }
        }
      });
    });
    calling("WendovaHelp").addEventListener("click", () => call("WendovaHelp"));
    unitList().addEventListener("change", () => call("WendovaUnitSelected"));
    const notice = calling("WendovaFormFactorHelp");
    notice.addEventListener("click", () => call("WendovaFormFactorHelp"));
    notice.addEventListener("keydown", (event) => {
      if (event.key === " " || event.key === "Enter") {
        event.preventDefault();
        event.stopPropagation();
        call("WendovaFormFactorHelp");
      }
    });

    document.addEventListener("keydown", (event) => {
      // The language choice is the page's, not the window's: its keys are its own.
      if (modalOpen() || inDialog(event) || byId("LanguageChoice").contains(event.target)) {
        return;
      }
      if (event.key === "F1") {
        event.preventDefault();
        call("WendovaHelp");
      } else if (event.key === "Enter" && !event.isComposing) {
        // Calculate is the default button: Enter that no focused control takes for
        // itself presses it; the About button takes its own.
        if (event.target instanceof HTMLButtonElement && event.target !== calculate) {
          return;
        }
        event.preventDefault();
        calculate.click();
      }
    });

    // Ctrl+C copies what the user selected, and without a selection the report of the
    // active panel, in a field as anywhere in the window.
    document.addEventListener("copy", (event) => {
      if (copying !== null) {
        event.preventDefault();
        event.clipboardData.setData("text/plain", copying);
        return;
      }
      if (modalOpen() || hasSelection() || document.activeElement?.closest("dialog")) {
        return;
      }
      const text = reportText(module, handle);
      event.preventDefault();
      if (text !== "") {
        event.clipboardData.setData("text/plain", text);
      }
    });

    // The coil details of a panel's answer (details.js): its buttons and menu, Ctrl+D
    // for the newest answer through the calculator's ShowDetails (web/webplatform.cpp).
    const { showDetails, prepare: prepareDetails, relabel: relabelDetails } = WendovaDetailsWindow(module, handle, {
      copyText,
      decimalMark: () => decimalMark,
      language: () => language,
      say,
      narrow: () => getComputedStyle(mainWindow()).display === "grid",
      showHelp,
    });
    screen.showDetails = showDetails;
    wirePanelActions(module, handle, showDetails);
    document.addEventListener("keydown", (event) => {
      if (event.ctrlKey && event.key.toLowerCase() === "d" && !modalOpen()) {
        event.preventDefault();
        module.ccall("WendovaShowNewestDetails", null, ["number"], [handle]);
      }
    });

    for (const dialog of document.querySelectorAll("dialog")) {
      dialog.addEventListener("close", afterDialog);
    }

    // Another language chosen: kept for the next visits, and the page and the calculator
    // speak it at once. A help window shown is read again in it; the details are worked
    // out again in it.
    byId("Language").addEventListener("change", (event) => {
      language = event.target.value;
      try {
        localStorage.setItem(languageKey, language);
      } catch (error) {
        // Not kept: the choice holds for this visit.
      }
      dressPage();
      nameDialogs();
      module.ccall("WendovaSpeak", null, ["number", "string"], [handle, language]);
      for (const name of Object.keys(helpLoaded)) {
        delete helpLoaded[name];
        const dialog = byId(name);
        if (dialog.open) {
          dialog.close();
          showHelp(name);
        }
      }
      relabelDetails();
      panelsChanged();
    });
  }

  // Each panel's two actions, as its context menu offers them on the desktop (Copy,
  // Coil details…): on buttons that show while the panel holds an answer, and on the
  // panel's own menu, where the browser's would be. The browser keeps its menu
  // everywhere else.
  function wirePanelActions(module, handle, showDetails) {
    const hasAnswer = (panel) =>
      module.ccall("WendovaPanelQuestion", "string", ["number", "string"], [handle, panel]) !== "";
    const act = (action, panel) => {
      if (action === "details") {
        showDetails(panel);
      } else if (action === "copy") {
        const text = panelText(panel);
        if (text !== "") {
          copyText(text);
        }
      }
    };
    let queued = false;
    panelsChanged = () => {
      if (queued) {
        return;
      }
      queued = true;
      queueMicrotask(() => {
        queued = false;
        for (const actions of document.querySelectorAll(".actions")) {
          actions.hidden = !hasAnswer(actions.dataset.panel);
        }
        for (const panel of document.querySelectorAll(".panel")) {
          panel.classList.toggle("blank", panel.textContent === "");
          // Each panel is named by the answer it holds, after its own name.
          panel.dataset.name ??= panel.getAttribute("aria-label") ?? "";
          const own = panel.dataset.wordName !== undefined ? say(panel.dataset.wordName) : panel.dataset.name;
          const question = module.ccall("WendovaPanelQuestion", "string", ["number", "string"], [handle, panel.id]);
          const name = question === "" ? own : say("PagePanelNamed", own, question);
          panel.setAttribute("aria-label", name);
          document.querySelector(`.actions[data-panel="${panel.id}"]`)?.setAttribute("aria-label", name);
        }
        orderPanels();
        announceNewest();
      });
    };
    // The newest report is read out once, politely, when it is new.
    let announced = "";
    const announceNewest = () => {
      const text = reportText(module, handle);
      if (text !== announced) {
        announced = text;
        byId("Announce").textContent = text;
      }
    };
    // In one column the newest answer comes first, each panel with its buttons after it,
    // at the places the stylesheet gives the panels.
    const orderPanels = () => {
      const panels = Array.from(document.querySelectorAll(".panel"));
      for (const panel of panels) {
        panel.style.order = "";
      }
      const places = panels.map((panel) => Number(getComputedStyle(panel).order)).sort((a, b) => a - b);
      const newestFirst = module.ccall("WendovaPanelsNewestFirst", "string", ["number"], [handle]).split(" ");
      newestFirst.forEach((name, index) => {
        byId(name).style.order = String(places[index]);
        const actions = document.querySelector(`.actions[data-panel="${name}"]`);
        if (actions) {
          actions.style.order = String(places[index] + 1);
        }
      });
    };
    for (const actions of document.querySelectorAll(".actions")) {
      actions.addEventListener("click", (event) => {
        const button = event.target.closest("button[data-action]");
        if (button) {
          act(button.dataset.action, actions.dataset.panel);
        }
      });
    }

    const menu = byId("PanelMenu");
    const items = () => Array.from(menu.querySelectorAll("[role=menuitem]:not(:disabled)"));
    let menuPanel = null;
    let returnFocus = null;
    const closeMenu = () => {
      if (!menu.hidden) {
        menu.hidden = true;
        returnFocus?.focus?.();
      }
    };
    for (const panel of document.querySelectorAll(".panel")) {
      panel.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        menuPanel = panel.id;
        returnFocus = document.activeElement;
        const answer = hasAnswer(panel.id);
        for (const item of menu.querySelectorAll("[role=menuitem]")) {
          item.disabled = item.dataset.action === "details" ? !answer : panel.children.length === 0;
        }
        menu.hidden = false;
        const room = document.documentElement;
        menu.style.left = Math.max(0, Math.min(event.clientX, room.clientWidth - menu.offsetWidth)) + "px";
        menu.style.top = Math.max(0, Math.min(event.clientY, room.clientHeight - menu.offsetHeight)) + "px";
        (items()[0] ?? menu).focus();
      });
    }
    menu.addEventListener("click", (event) => {
      const item = event.target.closest("[role=menuitem]");
      if (item && !item.disabled) {
        returnFocus = null;
        menu.hidden = true;
        act(item.dataset.action, menuPanel);
      }
    });
    menu.addEventListener("keydown", (event) => {
      const enabled = items();
      const at = enabled.indexOf(document.activeElement);
      if (event.key === "Escape" || event.key === "Tab") {
        event.preventDefault();
        event.stopPropagation();
        closeMenu();
      } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : -1;
        enabled[(at + step + enabled.length) % enabled.length]?.focus();
      }
    });
    document.addEventListener("pointerdown", (event) => {
      if (!menu.contains(event.target)) {
        closeMenu();
      }
    }, true);
    window.addEventListener("blur", closeMenu);
    window.addEventListener("resize", closeMenu);
    wireFieldMenus(module, handle);
  }

  // A field with a menu of values (the wire field's gauges) offers it where the browser's
  // context menu would open: a right click, Shift+F10, the menu key or a long press.
  // Choosing an entry writes it into the field through the calculator.
  function wireFieldMenus(module, handle) {
    const menu = byId("FieldMenu");
    const list = menu.querySelector(".entries");
    let menuField = null;
    const closeMenu = (refocus) => {
      if (!menu.hidden) {
        menu.hidden = true;
        if (refocus) {
          menuField?.focus();
        }
      }
    };
    for (const field of mainWindow().querySelectorAll("input.field")) {
      field.addEventListener("contextmenu", (event) => {
        const [caption, ...entries] = module
          .ccall("WendovaMenu", "string", ["number", "string"], [handle, field.id])
          .split("\n");
        if (!caption) {
          return;
        }
        event.preventDefault();
        menuField = field;
        byId("FieldMenuCaption").textContent = caption;
        list.replaceChildren(...entries.map((label, index) => {
          const item = document.createElement("button");
          item.type = "button";
          item.setAttribute("role", "menuitem");
          item.tabIndex = -1;
          item.dataset.index = String(index);
          item.textContent = label;
          return item;
        }));
        menu.hidden = false;
        // From the keyboard the menu opens at the field.
        const box = field.getBoundingClientRect();
        const x = event.clientX || box.left;
        const y = event.clientY || box.bottom;
        const room = document.documentElement;
        menu.style.left = Math.max(0, Math.min(x, room.clientWidth - menu.offsetWidth)) + "px";
        menu.style.top = Math.max(0, Math.min(y, room.clientHeight - menu.offsetHeight)) + "px";
        list.firstElementChild?.focus();
      });
    }
    list.addEventListener("click", (event) => {
      const item = event.target.closest("[role=menuitem]");
      if (item && menuField) {
        closeMenu(true);
        module.ccall("WendovaChooseMenuEntry", null, ["number", "string", "number"],
          [handle, menuField.id, Number(item.dataset.index)]);
      }
    });
    menu.addEventListener("keydown", (event) => {
      const items = Array.from(list.children);
      const at = items.indexOf(document.activeElement);
      if (event.key === "Escape" || event.key === "Tab") {
        event.preventDefault();
        event.stopPropagation();
        closeMenu(true);
      } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : -1;
        items[(at + step + items.length) % items.length]?.focus();
      }
    });
    document.addEventListener("pointerdown", (event) => {
      if (!menu.contains(event.target)) {
        closeMenu(false);
      }
    }, true);
    window.addEventListener("blur", () => closeMenu(false));
  }

  // The wide layout is the window itself, centred, and scaled up in whole steps where
  // the screen holds it twice or more (sharp at any zoom); the narrow layout (page.css
  // and window.css lay it out as a grid) is not scaled.
  function fitWindow() {
    const form = mainWindow();
    const viewport = byId("Viewport");
    if (getComputedStyle(form).display === "grid") {
      form.style.transform = "";
      viewport.style.width = "";
      viewport.style.height = "";
      return;
    }
    const width = form.offsetWidth;
    const height = form.offsetHeight;
    const room = document.documentElement;
    const scale = Math.max(1, Math.floor(Math.min(room.clientWidth / width, room.clientHeight / height)));
    form.style.transform = scale > 1 ? "scale(" + scale + ")" : "";
    viewport.style.width = width * scale + "px";
    viewport.style.height = height * scale + "px";
  }

  async function start() {
    fitWindow();
    window.addEventListener("resize", fitWindow);
    // The window shows at once, as it starts; it takes input once the calculator runs.
    mainWindow().inert = true;
    let module;
    try {
      module = await WendovaModule({ screen });
    } catch (error) {
      const status = byId("Status");
      status.classList.add("failed");
      status.removeAttribute("data-word");
      status.textContent = say("PageLoadFailed", error?.message ?? error);
      return;
    }
    mainWindow().inert = false;
    const handle = module.ccall("WendovaCreate", "number", [], []);
    wire(module, handle);
    nameDialogs();
    const [point, group] = languageMarks(navigator.language);
    decimalMark = point === ",".codePointAt(0) ? "," : ".";
    module.ccall("WendovaSpeak", null, ["number", "string"], [handle, language]);
    module.ccall("WendovaStart", null, ["number", "number", "number"], [handle, point, group]);
    document.documentElement.dataset.ready = String(performance.now());
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      navigator.serviceWorker.register("offline.js").catch(() => {});
    }
  }

  start();
})();
