#pragma once
// The older bank files of a payment remittance: AEB Norma 34 transfers
// (72-character records) and AEB Norma 68 payments (100-character records),
// built as bytes by pure functions over the remittance read once (header,
// lines and parties), and the name of the file a remittance is written to.
// The records are tables of the record-layout engine: a value that does not
// fit its field refuses the whole file, naming the field and the record.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One line of a saved remittance (file 77) with what its readers join to
// it: the supplier's subaccount (415) and the entry of the paid document (6).
struct TLineaRemesaBanco {
  int Linea = 0;
  QString Ejercicio;
  QString Serie;
  qint64 Documento = 0;
  int Numero = 0;
  QString Proveedor;   // PRO
  QString Nombre;      // NOM of the line
  QString CCC;         // the supplier's account, IBAN or CCC
  double Total = 0.0;  // TOT
  int Vencimiento = 0;  // FVTO
  int FechaDocumento = 0;  // FECF
  // The supplier's subaccount.
  QString NifProveedor;
  QString NombreProveedor;
  QString DireccionProveedor;
  int PostalProveedor = 0;
  QString PoblacionProveedor;
  QString ProvinciaProveedor;
  // The entry of the document paid.
  QString Factura;
  int FechaAsiento = 0;
  int FechaFactura = 0;
};

// A saved remittance with its parties, as the bank files need it.
struct TRemesaBanco {
  qint64 Codigo = 0;
  int Fecha = 0;         // FEC
  QString Cuenta;        // CODENT, the payment subaccount
  QString CCC;           // the account charged (header's CCC)
  int Norma = 0;
  int FechaCargo = 0;    // FECCAR
  // The payment subaccount in 415.
  QString CCCCuenta;
  QString SufijoCuenta;
  QString NifCuenta;
  // The company.
  QString Cif;
  QString Nombre;
  QString Direccion;
  int Postal = 0;
  QString Poblacion;
  QString Provincia;
  std::vector<TLineaRemesaBanco> Lineas;  // in LIN order
};

// A text fitted to Ancho: a longer one keeps its first characters; a
// shorter one is filled with Relleno on the left when Derecha (right
// justified) and with blanks on the right otherwise. Zeros always fill on
// the left.
QString Ajuste(const QString& Texto, int Ancho, QChar Relleno, bool Derecha);
// The tax id without "/", "." and "-".
QString QuitarSeparadoresNIF(const QString& Nif);
// The check digit of a 7-digit payment number: (90000000000 + n) mod 7.
int DigitoControlPago(const QString& Numero);

// The Norma 34 file of the remittance, created on Hoy (yyyymmdd). False,
// with the reasons in Errores, when it cannot be a sound file (no line, a
// negative amount, a value longer than its field).
bool ConstruirNorma34(const TRemesaBanco& Remesa, int Hoy, QByteArray& Bytes, QStringList& Errores);
// The Norma 68 file: a header, per supplier and due date four name and
// address records, the payment and one record per document, then the
// totals. Credit notes keep their sign.
bool ConstruirNorma68(const TRemesaBanco& Remesa, int Hoy, QByteArray& Bytes, QStringList& Errores);

// Extension of the file by standard: 1 ".Q68", 2 ".Q34", 3 ".TXT", 4 ".XML".
QString ExtensionRemesa(int Norma);
// Folder + company code + the number in 5 digits (the first 5 of a longer
// one) + the extension, with no separator added.
QString NombreFicheroRemesa(const QString& Carpeta, const QString& Empresa, qint64 Numero, int Norma);
