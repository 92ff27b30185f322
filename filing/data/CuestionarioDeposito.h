#pragma once
// The questionnaire of the deposit of accounts (DEPOSITO.xml): a header
// and the code and value pairs of the company, the periods, the register,
// the presenter, the administrators and the note references; and the
// deposit package, the zip of the deposit files and the notes' PDF that
// goes to the companies register.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "filing/data/InstanciaXBRL.h"

struct TEmisionCuentas;

// A person of file 33 as the questionnaire writes the presenter.
struct TPresentadorDeposito {
  QString Nombre, NIF, TipoVia, NombreVia, NumeroVia, Escalera, Piso, Puerta;
  int Postal = 0;
  QString Poblacion, Telefono, Fax, EMail;
};
// "C/ Mayor, 5": the street kind and a blank when there is one, the
// street, then ", " and each of number, staircase, floor and door given.
QString DomicilioPresentador(const TPresentadorDeposito& P);

struct TDatosCuestionario {
  QString CIF, Nombre, Direccion, Poblacion, Telefono, NombreActividad, CNAE;
  int CodigoPostal = 0;
  int Formato = 0;  // 1 PYMES, 2 abridged, another: no questionnaire type
  int AnoInicio = 0, MesInicio = 0, DiaInicio = 0, AnoFin = 0, MesFin = 0, DiaFin = 0;
  bool ConAnterior = false;
  int AnoInicioAnt = 0, MesInicioAnt = 0, DiaInicioAnt = 0, AnoFinAnt = 0, MesFinAnt = 0, DiaFinAnt = 0;
  int Paginas = 0;
  bool Micro = false;
  bool Medioambiental = false;  // document 24 holds an amount
  QString RegistroMercantil;
  int Tomo = 0, Folio = 0;
  QString Hoja;
  std::optional<TPresentadorDeposito> Presentador;
  QStringList Administradores;  // in COD, NUM order; at most ten written
  QList<TNotaXBRL> Notas;
};

// The pairs in the order written (code, value).
QList<QPair<QString, QString>> ClavesCuestionario(const TDatosCuestionario& D);
// The questionnaire's bytes: "<?xml version="1.0" encoding="utf-8"?>",
// then Esquema, Cabecera and Claves, UTF-8 without a byte-order mark.
QByteArray CuestionarioDeposito(const TDatosCuestionario& D);

// The presenter (first row of file 33 with COD 1 and PRESEN "*") and the
// administrators (ADM "*"), in COD, NUM order.
std::optional<TPresentadorDeposito> LeerPresentadorDeposito();
QStringList LeerAdministradoresDeposito();

// Writes DEPOSITO.xml into RutaPDF through the write-then-rename road.
// False when written; true after "Se ha producido un error al intentar
// generar el fichero".
bool GenerarCuestionarioDeposito(TEmisionCuentas& E, const QList<TNotaXBRL>& Notas);

// The deposit package: RutaLibros / BDatos + "_" + period + ".zip" with
// the "*.x*" files of RutaPDF by name, then MEMORIA.pdf, stored by bare
// name, deflated, no password; written beside its name and renamed once
// whole. True when the zip was written; when it could not be, the
// file-error message and false.
bool ComprimirDeposito(TEmisionCuentas& E);
