#pragma once

#include "engine/core/Owner.h"

#include <QElapsedTimer>
#include <QObject>

namespace engine {

/// The little that the QML kit may ask of C++: texts, markup and navigation, and when the player stirs.
class Host : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    Host();

    static QString Language();

    /// The language is passed only so that a binding depends on it.
    Q_INVOKABLE QString text(const QString& key, const QString& language) const;
    Q_INVOKABLE QString styled(const QString& markup, int pixelSize) const;
    Q_INVOKABLE QString plain(const QString& markup) const;
    /// Outside text as markup that shows it literally, with its emoji at the letters' size.
    Q_INVOKABLE QString literal(const QString& text) const;
    /// A whole number as the language writes it.
    Q_INVOKABLE QString number(double value, const QString& language) const;
    Q_INVOKABLE void send(const QString& route) const;

signals:
    void languageChanged();
    /// The player moved the pointer, touched, scrolled or pressed a key; said at most a few times a second.
    void stirred();

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    Owner listener_;
    QElapsedTimer sinceStirred_;
};

} // namespace engine
