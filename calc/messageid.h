// SPDX-License-Identifier: MIT
// The messages the program shows, by identity. Their words stand in one catalogue
// (control/messages); a calculation hands back ids, never texts.
#pragma once

namespace wendova {

enum class MessageId {
    // The field checks of the Calculate command.
    BlankField,
    ZeroField,
    NotANumber, // names the field's role
    NoSuchWire,
    // The calculations' refusals, and one advice that comes with a result.
    OutOfRange,
    CoilTooShort,
    CoilTooLong,
    WireThickerThanCore,
    OneLayerDiverges,
    TurnsAndLengthZero,
    CoreAndDepthZero,
    MultilayerCoreZero,
    MultilayerDiverges,
    // A click on the Form Factor notice. Stays last: the catalogue's test walks the ids
    // up to it.
    FormFactorHelp
};

} // namespace wendova
