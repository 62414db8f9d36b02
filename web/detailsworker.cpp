// SPDX-License-Identifier: MIT
// The coil details as the page's details worker (web/site/details-worker.js) works them
// out, off the page's thread: the figures of one coil worked out once, then moved to
// each frequency typed, with the table and the impedance curve at it. The worker runs its
// own copy of the module; the coil comes from the page's copy as the bytes of its record
// (web/webwindow.cpp), which both copies lay out alike, being one build.
#include "web/detailsworker.h"

#include "calc/say.h"
#include "control/coildetails.h"
#include "control/detailsrequest.h"
#include "control/detailstable.h"
#include "control/frequency.h"
#include "words/catalogue.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace wendova {

static_assert(std::is_trivially_copyable_v<CoilResult>,
              "the details worker takes the coil as the bytes of its record");

std::string CoilBytesText(const CoilResult& coil) {
    constexpr char Digits[] = "0123456789abcdef";
    unsigned char bytes[sizeof(CoilResult)];
    std::memcpy(bytes, &coil, sizeof bytes);
    std::string text;
    for (const unsigned char byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

std::optional<CoilResult> CoilFromBytesText(std::string_view text) {
    if (text.size() != 2 * sizeof(CoilResult)) {
        return std::nullopt;
    }
    const auto digit = [](char c) { return c >= 'a' ? c - 'a' + 10 : c - '0'; };
    unsigned char bytes[sizeof(CoilResult)];
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        bytes[i] = static_cast<unsigned char>(digit(text[2 * i]) * 16 + digit(text[2 * i + 1]));
    }
    CoilResult coil;
    std::memcpy(&coil, bytes, sizeof bytes);
    return coil;
}

} // namespace wendova

namespace {

// The worker's coil: its figures worked out once, then only moved to each frequency typed.
struct WorkerDetails {
    wendova::physics::CoilDetails Figures;
    char Mark = '.';
    // The wire's gauge and its enamelled diameters, when the wire was chosen by gauge.
    std::string WireNote;
    // The page's language.
    wendova::Catalogue Words;
};
// The worker's state, made once by its script (WendovaDetailsWorker) and handed back to
// every call, as the page does with its window.
struct DetailsWorker {
    std::optional<WorkerDetails> Details;
    // The last text handed to the worker's script, kept until the next one.
    std::string Reply;
};

// Points of the curve of |Z| against frequency the page draws.
constexpr int ImpedanceSamples = 200;

// "HERTZ OHMS" lines of the control's impedance curve, after a first line
// "marks FREQUENCY RESONANCE" (0 for a resonance not estimated).
std::string ImpedanceText(const wendova::physics::CoilDetails& d) {
    const std::vector<wendova::ImpedancePoint> curve = wendova::ImpedanceCurve(d, ImpedanceSamples);
    if (curve.empty()) {
        return {};
    }
    std::string text =
        "marks " + wendova::ShortNumber(d.Frequency) + ' ' +
        wendova::ShortNumber(d.SelfResonance.Estimated() ? d.SelfResonance.Value : 0.0) + '\n';
    for (const wendova::ImpedancePoint& point : curve) {
        text += wendova::ShortNumber(point.Hertz) + ' ' + wendova::ShortNumber(point.Ohms) + '\n';
    }
    return text;
}

} // namespace

extern "C" {

// The worker's state, for the calls below; the worker's script makes it once and keeps it
// for as long as the worker lives.
EMSCRIPTEN_KEEPALIVE DetailsWorker* WendovaDetailsWorker() {
    return new DetailsWorker;
}

// The figures of the coil (CoilBytesText), worked out at the default frequency and kept,
// numbers written with `mark`: the default frequency as the field shows it and the power
// of ten of its unit (3 for kHz, 6 for MHz), separated by a tab; nothing for bytes that
// are no coil's. A `wireNote` (the wire's gauge) opens the real winding's note. The
// figures' words are the page's language (its code; English for one with no catalogue).
EMSCRIPTEN_KEEPALIVE const char* WendovaWorkOutDetails(DetailsWorker* worker, const char* coilBytes,
                                                       int mark, const char* wireNote,
                                                       const char* language) {
    worker->Reply.clear();
    worker->Details.reset();
    const std::optional<wendova::CoilResult> coil = wendova::CoilFromBytesText(coilBytes);
    if (!coil) {
        return worker->Reply.c_str();
    }
    worker->Details =
        WorkerDetails{wendova::WorkOutDetails({.Coil = *coil}), static_cast<char>(mark), wireNote,
                      wendova::Catalogue::Of(language).value_or(wendova::Catalogue())};
    const double hertz = worker->Details->Figures.Frequency;
    const bool mega = hertz >= 1e6;
    worker->Reply = wendova::PlainNumberText(hertz / (mega ? 1e6 : 1e3), worker->Details->Mark, 6) +
                    '\t' + (mega ? "6" : "3");
    return worker->Reply.c_str();
}

// The kept figures at the frequency typed, read with their decimal mark in the unit of
// the given power of ten: an accepted one moves them to it, a refused one leaves them
// where they are. The first line says which: "accepted", or "refused" and a tab before
// the reason and the frequency the figures are for, in one line ("Frequency refused:
// above 10 GHz. The figures are for 1 MHz."). Then the table as the desktop's details
// window shows it, a line a row: its figure, value, note and 1 when outside its
// method's range (0 within), separated by tabs; then an empty line and the curve of |Z|
// (ImpedanceText). Words in the page's language; nothing before the figures are worked
// out.
EMSCRIPTEN_KEEPALIVE const char* WendovaDetailsAt(DetailsWorker* worker, const char* frequency,
                                                  int unitPower) {
    worker->Reply.clear();
    if (!worker->Details) {
        return worker->Reply.c_str();
    }
    WorkerDetails& kept = *worker->Details;
    const wendova::Voice voice{&kept.Words, kept.Mark};
    const wendova::FrequencyReading reading = wendova::ReadFrequency(
        frequency, kept.Mark, static_cast<wendova::FrequencyUnit>(unitPower));
    std::string& reply = worker->Reply;
    if (reading.Accepted()) {
        wendova::MoveDetails(kept.Figures, reading.Hertz);
        reply = "accepted\n";
    } else {
        reply = "refused\t" +
                wendova::RefusalLine(voice, *reading.Refusal, kept.Figures.Frequency) + '\n';
    }
    for (const wendova::DetailsRow& row :
         wendova::DetailsTable(kept.Figures, voice, kept.WireNote)) {
        reply += row.Figure + '\t' + row.Value + '\t' + row.Note + '\t' +
                 (row.Outside ? '1' : '0') + '\n';
    }
    reply += '\n' + ImpedanceText(kept.Figures);
    return worker->Reply.c_str();
}

} // extern "C"
