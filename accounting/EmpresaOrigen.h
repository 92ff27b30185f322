#pragma once
// The origin of the work between companies: another company of this
// program, chosen in a screen's origin field, whose files the screen reads
// as 8000 + n beside the open company's files n.
//
// Choosing an origin closes the files the screen opened for the earlier
// one, then attaches the new one through TEmpresaAdjunta (the code checked,
// the database located by BuscarAplicacion, plain or hosted), opens the
// screen's set and reads the origin's chart digits. An origin that is not
// found leaves nothing attached, and the run stops before it reads or
// writes, telling the user which company it is.

#include <QList>
#include <QString>
#include <initializer_list>
#include <memory>

#include "app/CredencialesSaaS.h"

class TAplicacion;
class TCadenaFiltro;
class TEmpresaAdjunta;

// The origin look-up's grid condition on the company registry (file 921):
// every company of this program (PRG 8) but the open one, the values
// bound, never written as SQL.
TCadenaFiltro FiltroEmpresasOrigen(const QString& EmpresaActual);

// What the run tells when the origin company's database is not found.
QString TextoOrigenNoEncontrado(const QString& Codigo);

// A subaccount typed in short form completed to Digitos digits
// (ExpandirCuenta): "4301" with 9 digits is "430000001". The text as typed
// when it is empty, already that long, or not a code that expands.
QString CompletarSubcuenta(const QString& Texto, int Digitos);

// The run conventions: "Faltan datos para comenzar proceso" (or Texto)
// when one of the inputs is missing, and false; true when all are there.
bool DatosCompletosProceso(std::initializer_list<bool> Presentes,
                           const QString& Texto = QStringLiteral("Faltan datos para comenzar proceso"));
// An option that deletes data asks first, with No as the default answer;
// true only when the answer is Yes.
bool ConfirmarBorradoProceso(const QString& Mensaje1, const QString& Mensaje2);

class TEmpresaOrigen {
 public:
  // Ficheros: the screen's set of the origin's files (numbers below 1000;
  // 12, from which the chart digits are read, is always among them).
  TEmpresaOrigen(TAplicacion& Aplicacion, const QList<int>& Ficheros);
  ~TEmpresaOrigen();
  TEmpresaOrigen(const TEmpresaOrigen&) = delete;
  TEmpresaOrigen& operator=(const TEmpresaOrigen&) = delete;

  // Company Codigo becomes the origin, in the plain form (the data disk)
  // or the hosted one (the program disk and the hosted login). The earlier
  // origin's files are closed first, whatever the answer. False when the
  // code is not valid or the company is not found.
  bool Elegir(const QString& Codigo);
  bool Elegir(const QString& Codigo, const TCredencialesSaaS& Credenciales);
  // Closes the screen's set and detaches.
  void Soltar();

  bool Abierta() const;
  QString Codigo() const { return codigo; }
  // The origin's chart digits: DIG of its parameter record 1 (file 8012),
  // the current company's DigitosPlan when that record is missing.
  int DigitosOrigen() const { return digitos; }
  // True when the origin is attached; otherwise shows
  // TextoOrigenNoEncontrado with the code chosen and answers false.
  bool ComprobarAbierta() const;

 private:
  void LeerDigitos();
  TAplicacion& a;
  QList<int> ficheros;
  QString codigo;
  int digitos = 0;
  std::unique_ptr<TEmpresaAdjunta> adjunta;
};
