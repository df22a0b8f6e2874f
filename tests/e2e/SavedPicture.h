#pragma once

#include "WaitUntil.h"
#include "app/FormMain.h"
#include "app/PictureSaver.h"

#include <QObject>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

// Presses the window's "保存为图片…" with the file dialog answered by path, and waits for the
// picture; nothing when the button was off or no picture came within a minute.
inline std::optional<PictureMaker::Result> savePicture(FormMain& form, const QString& path)
{
    PictureSaver& saver = form.pictureSaver();
    saver.askPath = [path](const QString&) { return path; };
    std::optional<PictureMaker::Result> saved;
    const QMetaObject::Connection connection = QObject::connect(
        &saver, &PictureSaver::saved, [&](const PictureMaker::Result& result) { saved = result; });
    if (form.CmdSavePicture->isEnabled()) {
        form.CmdSavePicture->click();
        waitUntil([&] { return saved.has_value(); }, 60000);
    }
    QObject::disconnect(connection);
    return saved;
}
