#pragma once
// What a record bar asks of its screen's listing (Listado1) when a row of
// its output bar is chosen. The listing component implements it, so the
// bar reaches the listing without knowing its class.

#include <QString>

class TListadoBarra {
 public:
  virtual ~TListadoBarra() = default;

  // The data file the listing is over.
  virtual int FicheroListado() const = 0;
  // Resets the listing before a run.
  virtual void Inicializar() = 0;
  // Lists to output Tipo (21 screen, 22 printer, 23 PDF, 24 e-mail, 25
  // spreadsheet) in the order of field Indice (none when empty).
  virtual void Listar(int Tipo, const QString& Indice) = 0;
  // The spreadsheet run: on first use the working design is taken from
  // the column design; the output kind set; the sheet written for Clave
  // (empty from the bar).
  virtual void TomarDiseno() = 0;
  virtual void setTipoSalida(int Tipo) = 0;
  virtual void GenerarExcel(const QString& Clave) = 0;
};
