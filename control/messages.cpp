// SPDX-License-Identifier: MIT
#include "control/messages.h"

namespace wendova {

namespace {

template <typename Id> struct WordRow {
    Id Identifier;
    WordId Words;
};

constexpr WordRow<MessageId> MessageWords[] = {
    {MessageId::BlankField, WordId::MessageBlankField},
    {MessageId::ZeroField, WordId::MessageZeroField},
    {MessageId::NotANumber, WordId::MessageNotANumber},
    {MessageId::NoSuchWire, WordId::MessageNoSuchWire},
    {MessageId::OutOfRange, WordId::MessageOutOfRange},
    {MessageId::CoilTooShort, WordId::MessageCoilTooShort},
    {MessageId::CoilTooLong, WordId::MessageCoilTooLong},
    {MessageId::WireThickerThanCore, WordId::MessageWireThickerThanCore},
    {MessageId::OneLayerDiverges, WordId::MessageOneLayerDiverges},
    {MessageId::TurnsAndLengthZero, WordId::MessageTurnsAndLengthZero},
    {MessageId::CoreAndDepthZero, WordId::MessageCoreAndDepthZero},
    {MessageId::MultilayerCoreZero, WordId::MessageMultilayerCoreZero},
    {MessageId::MultilayerDiverges, WordId::MessageMultilayerDiverges},
    {MessageId::FormFactorHelp, WordId::MessageFormFactorHelp},
};

constexpr WordRow<FieldRole> RoleWords[] = {
    {FieldRole::CoreDiameter, WordId::FieldRoleCoreDiameter},
    {FieldRole::WireDiameter, WordId::FieldRoleWireDiameter},
    {FieldRole::Inductance, WordId::FieldRoleInductance},
    {FieldRole::Turns, WordId::FieldRoleTurns},
    {FieldRole::CoilDepth, WordId::FieldRoleCoilDepth},
    {FieldRole::CoilLength, WordId::FieldRoleCoilLength},
    {FieldRole::TurnInterval, WordId::FieldRoleTurnInterval},
    {FieldRole::CoreLength, WordId::FieldRoleCoreLength},
};

template <typename Id, std::size_t N> WordId Lookup(const WordRow<Id> (&table)[N], Id id) {
    for (const WordRow<Id>& row : table) {
        if (row.Identifier == id) {
            return row.Words;
        }
    }
    return table[0].Words;
}

} // namespace

// A message naming a field fills the field's role in; without one, the role stays empty.
std::string TextOf(const Message& message, const Catalogue& words) {
    const std::string role = message.Role ? std::string(words(Lookup(RoleWords, *message.Role)))
                                          : std::string();
    return Fill(words(Lookup(MessageWords, message.Id)), std::span<const std::string>(&role, 1));
}

} // namespace wendova
