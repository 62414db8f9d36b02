// SPDX-License-Identifier: MIT
// The page's coil details window: the desktop's table of a panel's answer at a frequency
// the user types, its impedance plot, Copy table, the methods line and its help. The
// figures are worked out by the details worker (details-worker.js) off the page's thread,
// once as the window opens, then moved to each frequency typed.
"use strict";

// Wires the details window to the calculator `module` of window `handle`; `page` gives
// copyText(text), decimalMark(), language() (its code), say(id, ...args) (a word of the
// page in the language), narrow() (the one-column layout) and showHelp(name).
// Returns showDetails(panelName), which opens the window for the answer on the panel,
// prepare(), which starts the worker before the first details are asked for, and
// relabel(), which says the details shown again in the page's language.
function WendovaDetailsWindow(module, handle, page) {
  const byId = (id) => document.getElementById(id);
  const details = byId("Details");
  const field = byId("DetailsFrequency");
  const unitList = byId("DetailsFrequencyUnit");
  const reason = byId("DetailsReason");

  // The worker answers its messages in order, each with the id it was sent with. The
  // window shows the answer to the last message only; a frequency typed while the worker
  // is busy waits for it, and only the latest one typed is sent.
  let worker = null;
  let asked = 0;
  let answered = 0;
  let opening = 0;
  let waiting = false;
  // The user has typed a frequency or chosen a unit since the window opened: the field
  // and its unit are the user's, never filled in by the window.
  let touched = false;
  const setBusy = () => {
    if (answered < asked || waiting) {
      details.setAttribute("aria-busy", "true");
    } else {
      details.removeAttribute("aria-busy");
    }
  };
  const send = (message) => {
    worker.postMessage({ ...message, id: ++asked });
    setBusy();
  };
  const askAtTyped = () => {
    if (answered < asked) {
      waiting = true;
      setBusy();
    } else {
      send({ frequency: field.value, unit: Number(unitList.value) });
    }
  };
  const answer = ({ data }) => {
    answered = data.id;
    if (data.id < opening) {
      setBusy();
      return;
    }
    if (data.failed !== undefined) {
      failed(data.failed);
      return;
    }
    if (data.opened !== undefined && !touched) {
      const [frequency, unitPower] = data.opened.split("\t");
      field.value = frequency;
      unitList.value = unitPower;
    }
    if (waiting) {
      waiting = false;
      send({ frequency: field.value, unit: Number(unitList.value) });
    } else if (data.id === asked) {
      fillDetails(data.table);
    }
    setBusy();
  };
  const failed = (why) => {
    waiting = false;
    answered = asked;
    reason.textContent = page.say("PageDetailsFailed", why);
    setBusy();
  };
  const prepare = () => {
    if (worker === null) {
      worker = new Worker("details-worker.js");
      worker.addEventListener("message", answer);
      // A worker that cannot start, or fails, is dropped: the figures asked of it are not
      // coming, and the next details ask a new one.
      worker.addEventListener("error", (event) => {
        event.preventDefault();
        worker?.terminate();
        worker = null;
        failed(event.message || page.say("PageWorkerDidNotStart"));
      });
    }
  };

  // The rows at the typed frequency, "FIGURE\tVALUE\tNOTE\tOUTSIDE" each, as the worker
  // gives them (WendovaDetailsAt); a refused frequency turns the field red and says why
  // under it, and for which frequency the rows stand, as the worker words it.
  const fillDetails = (text) => {
    if (text === "") {
      return;
    }
    const [table, curve = ""] = text.split("\n\n");
    const lines = table.split("\n").filter((line) => line !== "");
    const [verdict, refusal] = lines.shift().split("\t");
    if (verdict === "refused") {
      reason.textContent = refusal;
      field.classList.add("refused");
      field.setAttribute("aria-invalid", "true");
    } else {
      reason.textContent = "";
      field.classList.remove("refused");
      field.removeAttribute("aria-invalid");
    }
    const rows = lines.map((line, index) => {
      const [figure, value, note, outside] = line.split("\t");
      const row = document.createElement("tr");
      for (const cell of [figure, value, note]) {
        row.append(document.createElement("td"));
        row.lastChild.textContent = cell;
      }
      if (outside === "1") {
        row.cells[1].className = "outside";
      }
      // A row is named by its figure and value; its note describes it.
      row.cells[0].id = `DetailsFigure${index}`;
      row.cells[1].id = `DetailsValue${index}`;
      row.setAttribute("aria-labelledby", `${row.cells[0].id} ${row.cells[1].id}`);
      if (note !== "") {
        row.cells[2].id = `DetailsNote${index}`;
        row.setAttribute("aria-describedby", row.cells[2].id);
      }
      return row;
    });
    byId("DetailsTable").tBodies[0].replaceChildren(...rows);
    plotImpedance(curve);
  };
  // |Z| against frequency on logarithmic axes, a line at the frequency of the table
  // (green) and at the self-resonance (red), a label at each decade. The plot is drawn
  // in the pixels the page gives it, so that its text keeps its size however large the
  // plot, and again when that changes.
  let plotted = "";
  const plotImpedance = (curve) => {
    plotted = curve;
    const svg = byId("ImpedancePlot");
    const width = Math.max(svg.clientWidth, 240);
    const height = Math.max(svg.clientHeight, 140);
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    const lines = curve.split("\n").filter((line) => line !== "");
    const make = (tag, attributes, content) => {
      const element = document.createElementNS("http://www.w3.org/2000/svg", tag);
      for (const [name, value] of Object.entries(attributes)) {
        element.setAttribute(name, value);
      }
      if (content !== undefined) {
        element.textContent = content;
      }
      return element;
    };
    if (lines.length < 3) {
      svg.replaceChildren(make("text", { x: width / 2, y: height / 2, "text-anchor": "middle" },
        page.say("PlotNothing")));
      return;
    }
    const [, markHertz, resonance] = lines[0].split(" ").map(Number);
    const points = lines.slice(1).map((line) => line.split(" ").map(Number));
    const box = { left: 52, right: width - 12, top: 10, bottom: height - 30 };
    const log = Math.log10;
    const [f0, f1] = [log(points[0][0]), log(points.at(-1)[0])];
    const ohms = points.map((p) => log(p[1]));
    const [z0, z1] = [Math.floor(Math.min(...ohms)), Math.ceil(Math.max(...ohms))];
    const x = (hertz) => box.left + (log(hertz) - f0) / (f1 - f0) * (box.right - box.left);
    const y = (value) => box.bottom - (log(value) - z0) / Math.max(z1 - z0, 1) * (box.bottom - box.top);
    const parts = [];
    // A value in engineering units, with the reports' decimal mark, as the desktop's
    // plot writes it (three digits on the axes, four in the marks' labels).
    const si = (value, unit, digits = 3) => {
      const prefixes = [[1e9, "G"], [1e6, "M"], [1e3, "k"], [1, ""], [1e-3, "m"]];
      const [scale, prefix] = prefixes.find(([s]) => value >= s) ?? [1e-3, "m"];
      return `${+(value / scale).toPrecision(digits)} ${prefix}${unit}`.replace(".", page.decimalMark());
    };
    for (let decade = Math.ceil(f0); decade <= Math.floor(f1); ++decade) {
      const at = x(10 ** decade);
      parts.push(make("line", { class: "grid", x1: at, x2: at, y1: box.top, y2: box.bottom }));
      parts.push(make("text", { x: at, y: box.bottom + 14, "text-anchor": "middle" }, si(10 ** decade, "Hz")));
    }
    for (let decade = z0; decade <= z1; ++decade) {
      const at = y(10 ** decade);
      parts.push(make("line", { class: "grid", x1: box.left, x2: box.right, y1: at, y2: at }));
      parts.push(make("text", { x: box.left - 4, y: at + 3, "text-anchor": "end" }, si(10 ** decade, "Ω")));
    }
    const marks = [[markHertz, "frequency", page.say("PlotFrequencyMark", si(markHertz, "Hz", 4))],
      [resonance, "resonance", page.say("PlotResonanceMark", si(resonance, "Hz", 4))]];
    for (const [index, [hertz, kind, label]] of marks.entries()) {
      if (hertz > 0 && log(hertz) >= f0 && log(hertz) <= f1) {
        parts.push(make("line", { class: kind, x1: x(hertz), x2: x(hertz), y1: box.top, y2: box.bottom }));
        const right = x(hertz) > (box.left + box.right) / 2;
        parts.push(make("text", { class: `${kind} label`, x: x(hertz) + (right ? -3 : 3), y: box.top + 12 + 12 * index,
          "text-anchor": right ? "end" : "start" }, label));
      }
    }
    parts.push(make("rect", { class: "axis", x: box.left, y: box.top, width: box.right - box.left, height: box.bottom - box.top }));
    parts.push(make("polyline", { class: "curve", points: points.map(([h, z]) => `${x(h).toFixed(1)},${y(z).toFixed(1)}`).join(" ") }));
    // The plot in words, for those who cannot see it.
    svg.setAttribute("aria-label",
      page.say("PagePlotDescribed", si(points[0][0], "Hz"), si(points.at(-1)[0], "Hz")) +
      (markHertz > 0 ? page.say("PagePlotFrequencyMarked", si(markHertz, "Hz")) : "") +
      (resonance > 0 ? page.say("PagePlotResonanceMarked", si(resonance, "Hz")) : ""));
    const middle = (box.top + box.bottom) / 2;
    parts.push(make("text", { x: (box.left + box.right) / 2, y: height - 4, "text-anchor": "middle" },
      page.say("PlotFrequencyAxis")));
    parts.push(make("text", { x: 12, y: middle, transform: `rotate(-90 12 ${middle})`, "text-anchor": "middle" },
      page.say("PlotImpedanceAxis")));
    svg.replaceChildren(...parts);
  };
  // The details of a panel's answer: the window opens at once, titled by the answer's
  // question, and shows the figures when the worker has them, at the default frequency
  // the field then shows; a panel with no answer has none.
  let shownPanel = null;
  const showDetails = (panel) => {
    shownPanel = panel;
    const opened = module.ccall("WendovaOpenDetails", "string", ["number", "string"], [handle, panel]);
    if (opened === "") {
      return;
    }
    const [question, mark, coil, wireNote] = opened.split("\t");
    // A worker still busy with figures no one waits for any more (a large winding takes
    // seconds) is ended; a new one takes the new coil at once.
    if (worker !== null && answered < asked) {
      worker.terminate();
      worker = null;
      answered = asked;
    }
    prepare();
    byId("DetailsTitle").textContent = page.say("DetailsWindowTitle", question);
    byId("DetailsMethodsLine").textContent = module.ccall("WendovaMethodsLine", "string", ["number"], [handle]);
    field.value = "";
    field.classList.remove("refused");
    field.removeAttribute("aria-invalid");
    touched = false;
    waiting = false;
    reason.textContent = page.say("PageWorkingOut");
    byId("DetailsTable").tBodies[0].replaceChildren();
    byId("ImpedancePlot").replaceChildren();
    plotted = "";
    send({ coil, mark, wireNote, language: page.language() });
    opening = asked;
    // Beside the window where the screen is wide, over it where it is narrow.
    if (!details.open) {
      if (page.narrow()) {
        details.showModal();
      } else {
        // The window moves to the screen's left edge and the details take the room
        // to its right, overlapping it only where the screen is too narrow.
        document.documentElement.classList.add("beside");
        const room = document.documentElement.clientWidth - byId("Viewport").offsetWidth - 32;
        details.style.width = Math.min(760, Math.max(480, room)) + "px";
        details.show();
      }
    }
    details.querySelector(".ok").focus();
  };
  new ResizeObserver(() => {
    if (details.open && plotted !== "") {
      plotImpedance(plotted);
    }
  }).observe(byId("ImpedancePlot"));
  details.addEventListener("close", () => {
    document.documentElement.classList.remove("beside");
    details.style.width = "";
  });
  // Escape closes the details beside the window as it closes a modal dialog.
  details.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !details.matches(":modal")) {
      event.preventDefault();
      details.close();
    }
  });
  // The figures follow the field as the user types, and the unit as it is chosen.
  const edited = () => {
    touched = true;
    askAtTyped();
  };
  field.addEventListener("input", edited);
  unitList.addEventListener("change", edited);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
    }
  });
  // The table for the clipboard as the desktop copies it: the title, then a row a line,
  // its cells separated by tabs, empty cells at its end left out.
  byId("DetailsCopy").addEventListener("click", () => {
    const rows = Array.from(byId("DetailsTable").tBodies[0].rows, (row) => {
      const cells = Array.from(row.cells, (cell) => cell.textContent);
      while (cells.length > 0 && cells.at(-1) === "") {
        cells.pop();
      }
      return cells.join("\t");
    });
    page.copyText([byId("DetailsTitle").textContent, ...rows].join("\n"));
  });
  // The help that tells in full what the figures rest on.
  byId("DetailsMethods").addEventListener("click", () => page.showHelp("MethodsHelp"));
  // The details shown, worked out again in the page's language.
  const relabel = () => {
    if (details.open && shownPanel !== null) {
      showDetails(shownPanel);
    }
  };
  return { showDetails, prepare, relabel };
}
