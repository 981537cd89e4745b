#pragma once

#include <ZUKDialog.h>

/// Shows its title.
class ZUK_EXPORT ZUKDlgLabel : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgLabel, ZUKDialog);

public:
    using ZUKDialog::ZUKDialog;
};
