#pragma once
// What the program asks of the machine it runs on: the screen, the remote
// desktop flag, the operating system and the printers. The program gives
// the answers of the display it runs on; tests give their own.

#include <QString>
#include <QStringList>

class TInformacionSistema {
 public:
  virtual ~TInformacionSistema() = default;
  virtual int AnchuraPantalla() const = 0;
  virtual int AlturaPantalla() const = 0;
  // The program runs in a remote desktop session.
  virtual bool EsTerminalServer() const = 0;
  // Name and version of the operating system.
  virtual QString VersionSistema() const = 0;
  // The system's printer names, in the system's order.
  virtual QStringList Impresoras() const = 0;
};
