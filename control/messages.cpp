// SPDX-License-Identifier: MIT
#include "control/messages.h"

namespace wendova {

namespace {

template <typename Id> struct TextRow {
    Id Identifier;
    const char* Text;
};

constexpr TextRow<MessageId> MessageTexts[] = {
    {MessageId::BlankField, "One or more fields are blank"},
    {MessageId::ZeroField, "The value of tis field can not be zero"},
    {MessageId::NotANumber,
     " holds characters that are not part of a number: use digits and one decimal mark."},
    {MessageId::NoSuchWire, "There are no such wire diameter"},
    {MessageId::OutOfRange, "These values are too large to calculate with: enter smaller numbers."},
    {MessageId::CoilTooShort,
     "The coil lenght can not be smaller than number of turns x wire diameter"},
    {MessageId::CoilTooLong,
     "Verify the coil lenght. It looks very big unless there are some interval between turns."},
    {MessageId::WireThickerThanCore, "The wire diameter can not be great than core lenght"},
    {MessageId::OneLayerDiverges,
     "No one-layer coil gives this inductance with these dimensions: use a bigger core "
     "diameter, a thinner wire, a smaller interval or a smaller inductance."},
    {MessageId::TurnsAndLengthZero,
     "The number of turns and the coil length can not both be zero: enter a value greater "
     "than zero in at least one of them."},
    {MessageId::CoreAndDepthZero,
     "The core diameter and the coil depth can not both be zero: enter a value greater than "
     "zero in at least one of them."},
    {MessageId::MultilayerCoreZero,
     "The core diameter of a multilayer coil can not be zero: enter a core diameter greater "
     "than zero."},
    {MessageId::MultilayerDiverges,
     "No multilayer winding settles on this inductance with these dimensions: try another "
     "core length, core diameter or wire diameter."},
    {MessageId::FormFactorHelp,
     "In order to get more accuracy the Form Factor (coil lenght/diameter) must be great than "
     "0.5 and less than 2. So is better to try a bigger or smaller core diameter."},
};

constexpr TextRow<FieldRole> RoleTexts[] = {
    {FieldRole::CoreDiameter, "core diameter"},
    {FieldRole::WireDiameter, "wire diameter"},
    {FieldRole::Inductance, "inductance"},
    {FieldRole::Turns, "number of turns"},
    {FieldRole::CoilDepth, "coil depth"},
    {FieldRole::CoilLength, "coil length"},
    {FieldRole::TurnInterval, "interval between turns"},
    {FieldRole::CoreLength, "core length"},
};

template <typename Id, std::size_t N> const char* Lookup(const TextRow<Id> (&table)[N], Id id) {
    for (const TextRow<Id>& row : table) {
        if (row.Identifier == id) {
            return row.Text;
        }
    }
    return "";
}

} // namespace

// A message naming a field starts with "The" and the field's role.
std::string TextOf(const Message& message) {
    const std::string text = Lookup(MessageTexts, message.Id);
    if (!message.Role) {
        return text;
    }
    return std::string("The ") + Lookup(RoleTexts, *message.Role) + text;
}

} // namespace wendova
