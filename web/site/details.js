// SPDX-License-Identifier: MIT
// The page's coil details window: the desktop's table of a panel's answer at a frequency
// the user types, its impedance plot, Copy table. The figures are worked out by the
// calculator (web/webwindow.cpp) once as the window opens, then moved to each frequency.
"use strict";

// Wires the details window to the calculator `module` of window `handle`; `page` gives
// copyText(text), decimalMark() and narrow() (the one-column layout). Returns
// showDetails(panelName), which opens the window for the answer on the panel.
function WendovaDetailsWindow(module, handle, page) {
  const byId = (id) => document.getElementById(id);
  const details = byId("Details");
  // The open window's rows, "FIGURE\tVALUE\tNOTE\tOUTSIDE" each, as the calculator gives
  // them at the typed frequency (WendovaDetailsAt); a refused frequency turns the field
  // red and says why under it, and for which frequency the rows stand.
  const fillDetails = () => {
    const field = byId("DetailsFrequency");
    const text = module.ccall("WendovaDetailsAt", "string", ["number", "string", "number"],
      [handle, field.value, Number(byId("DetailsFrequencyUnit").value)]);
    if (text === "") {
      return;
    }
    const [table, curve = ""] = text.split("\n\n");
    const lines = table.split("\n").filter((line) => line !== "");
    const [verdict, refusal, figuresFor] = lines.shift().split("\t");
    const reason = byId("DetailsReason");
    if (verdict === "refused") {
      reason.textContent = `Frequency refused: ${refusal}. ${figuresFor}`;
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
      row.setAttribute("aria-label", `${figure} ${value}`);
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
  // (green) and at the self-resonance (red), a label at each decade.
  const plotImpedance = (curve) => {
    const svg = byId("ImpedancePlot");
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
      svg.replaceChildren(make("text", { x: 230, y: 130, "text-anchor": "middle" }, "No impedance to plot"));
      return;
    }
    const [, markHertz, resonance] = lines[0].split(" ").map(Number);
    const points = lines.slice(1).map((line) => line.split(" ").map(Number));
    const box = { left: 50, right: 450, top: 10, bottom: 230 };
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
    const marks = [[markHertz, "frequency", `f = ${si(markHertz, "Hz", 4)}`],
      [resonance, "resonance", `self-resonance ${si(resonance, "Hz", 4)}`]];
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
    const marked = [];
    if (markHertz > 0) {
      marked.push(`the frequency of the table, ${si(markHertz, "Hz")}, marked in green`);
    }
    if (resonance > 0) {
      marked.push(`the self-resonance, ${si(resonance, "Hz")}, marked in red`);
    }
    svg.setAttribute("aria-label", `Impedance magnitude |Z| against frequency, ` +
      `${si(points[0][0], "Hz")} to ${si(points.at(-1)[0], "Hz")}, on logarithmic axes` +
      (marked.length > 0 ? `; ${marked.join("; ")}` : ""));
    parts.push(make("text", { x: 250, y: 256, "text-anchor": "middle" }, "Frequency (Hz)"));
    parts.push(make("text", { x: 12, y: 120, transform: "rotate(-90 12 120)", "text-anchor": "middle" },
      "Impedance |Z| (Ω)"));
    svg.replaceChildren(...parts);
  };
  // The details of a panel's answer, worked out once as the window opens, at the
  // default frequency the field then shows; a panel with no answer has none.
  const showDetails = (panel) => {
    const opened = module.ccall("WendovaOpenDetails", "string", ["number", "string"], [handle, panel]);
    if (opened === "") {
      return;
    }
    const [title, frequency, unitPower] = opened.split("\t");
    byId("DetailsTitle").textContent = title;
    byId("DetailsFrequency").value = frequency;
    byId("DetailsFrequencyUnit").value = unitPower;
    fillDetails();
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
  byId("DetailsFrequency").addEventListener("input", fillDetails);
  byId("DetailsFrequencyUnit").addEventListener("change", fillDetails);
  byId("DetailsFrequency").addEventListener("keydown", (event) => {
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
  return showDetails;
}
