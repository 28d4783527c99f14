/*
 * Asks, through the installed interaction, for confirmation that the changes are saved, and
 * answers true only for Yes.
 */
#include "common/confirm_save.h"

#include "common/interaction.h"

bool ConfirmSave()
{
    // Yes is the default answer; the blanks around the text are trimmed by the console
    // interaction.
    return Interaction().askYesNo(QStringLiteral(" Voulez-vous confirmer l'enregistrement des modifications    ?     "),
                                  QStringLiteral("Enregistrer"), TMsgIcon::Question, TAnswer::Yes) == TAnswer::Yes;
}
