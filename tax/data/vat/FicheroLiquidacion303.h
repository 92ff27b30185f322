#pragma once
// The records of the Modelo 303 file and of its payment-code request for a
// saved settlement up to 2013 (file 409), filled from what the settlement
// screen holds: the company's data, the boxes, the payment mode and the
// reference code typed.

#include <QString>

#include "tax/data/vat/CalculoLiquidacionIVA.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/batch/ModeloNRC.h"
#include "tax/data/vat/Modelo303.h"

class TInforme;

struct TDatosFicheroLiquidacion303 {
  bool Internet = false;  // button 6 (else the paper pre-filing of button 5)
  QString Carpeta;        // RutaFicherosAEAT
  QString Empresa;        // the company code
  bool DevMensual = false;
  int Ejercicio = 0;
  int Periodo = 0;  // the period typed, not the stored one
  bool Mensual = false;
  QString CIF;
  QString NombreEmpresa;
  int TipoEmpresa = 0;
  QString Poblacion;
  QString Cuenta;  // the company's account, IBAN or 20 digits
  TCasillasLiquidacion Casillas;
  int FechaEmision = 0;
  bool Complementaria = false;
  QString Justificante;
  int ModoPago = 1;  // MODPAG: 1 cash, 2 debit to the account, 3 direct debit
  bool HojaAdicional = false;
  QString Letras;        // LetrasEtiqueta
  int Administracion = 0;  // CodigoAdministracion
  QString NRC;
};

// The name split for a natural person (TipoEmpresa 4): the surnames before
// the first comma, the name after it (its leading blank kept). A name
// without a comma goes whole into RazonSocial, which the agency needs
// filled; any other company files its whole name there.
void NombreModelo303(const QString& Nombre, int TipoEmpresa, QString& RazonSocial, QString& NombrePila);

// "<code>_<period>_<year>.303" and "NRC303_<code>_<period>_<year>.TXT".
QString NombreFichero303(const QString& Empresa, int Periodo, int Ejercicio);
QString NombreFicheroNRC303(const QString& Empresa, int Periodo, int Ejercicio);

RegistroModelo303 RellenarModelo303(const TDatosFicheroLiquidacion303& Datos);
// A payment code is requested for a debit to the account with a code typed
// and an amount to pay.
bool PideNRC303(const TDatosFicheroLiquidacion303& Datos);
RegistroModeloNRC RellenarModeloNRC303(const TDatosFicheroLiquidacion303& Datos);

// Writes the agency file of a saved settlement and, for a debit to the
// account filed by internet with a code typed, its payment-code file, both
// in Datos.Carpeta. With errors the list is offered through Listado and the
// user asked whether to write the file all the same; a no, or a value the
// record cannot hold, leaves no agency file and writes no payment-code
// file. True when the agency file was written.
bool GenerarFichero303(TInforme& Listado, const TDatosFicheroLiquidacion303& Datos);

// What the draft of a saved settlement takes from the company and the
// screen besides the stored return: the output the output-mode dialog
// gave (1 screen, 2 printer, 3 PDF, 4 e-mail) with its mail fields.
struct TDatosBorrador303 {
  QString CIF;
  QString NombreEmpresa;
  QString Poblacion;
  QString Cuenta;  // the company's account, IBAN or 20 digits
  bool Mensual = false;
  bool RegDevolucion = false;  // the monthly refund scheme's mark
  int TipoSalida = 0;
  QString Mail, Asunto, Mensaje;
};
// The draft's record of the settlement saved in file 409 under (Ejercicio,
// Periodo); false, and the record untouched, when there is none.
bool RellenarBorrador303(int Ejercicio, int Periodo, const TDatosBorrador303& Datos, RegistroBorrador303& Registro);
