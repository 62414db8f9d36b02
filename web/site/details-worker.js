// SPDX-License-Identifier: MIT
// The page's details worker: the coil details worked out off the page's thread by a copy
// of the calculator's module (web/detailsworker.cpp), so that no frame waits for a large
// winding. Messages are answered in the order they come:
//   { id, coil, mark, wireNote, language }  the figures of a coil, worked out once and
//                             kept (the wire's gauge, if chosen, opens a note), their words
//                             in the page's language; answered
//                             { id, opened: "FREQUENCY\tUNIT POWER", table }
//   { id, frequency, unit }   the kept figures at a typed frequency; answered { id, table }
// where table is what WendovaDetailsAt gives.
"use strict";

importScripts("wendova-web.js");

// The module and the worker's state in it (WendovaDetailsWorker), made once.
const started = WendovaModule({}).then((module) =>
  ({ module, state: module.ccall("WendovaDetailsWorker", "number", [], []) }));

self.addEventListener("message", (event) => {
  const asked = event.data;
  started.then(({ module, state }) => {
    const answer = { id: asked.id };
    if (asked.coil !== undefined) {
      answer.opened = module.ccall("WendovaWorkOutDetails", "string",
        ["number", "string", "number", "string", "string"],
        [state, asked.coil, asked.mark.codePointAt(0), asked.wireNote ?? "", asked.language ?? "en"]);
    }
    const [frequency, unit] = asked.frequency !== undefined
      ? [asked.frequency, asked.unit] : answer.opened.split("\t");
    answer.table = module.ccall("WendovaDetailsAt", "string", ["number", "string", "number"],
      [state, frequency, Number(unit)]);
    self.postMessage(answer);
  }, (error) => self.postMessage({ id: asked.id, failed: String(error?.message ?? error) }));
});
