#pragma once
// SEPA credit transfers: one filled transfer order written as the bank's
// flat file of 600-character records ("34145") or as the ISO 20022
// pain.001.001.03 XML message. The module knows no remittance, file or
// screen: the caller fills the order, calls one writer and, on false, shows
// the first entry of Errores. Nothing here shows a window.
//
// Each writer is a pure builder that returns the bytes and a thin writer
// that saves them through a QSaveFile, so a failed generation leaves no half
// file and an earlier file of the same name stays until the new one is
// complete.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

enum class TTransferencia { TtPension = 0, TtNomina = 1, TtProveedores = 2 };

// The purpose code of the kind: "PENS", "SALA", "SUPP".
QString CodigoTransferencia(TTransferencia Tipo);

struct ROrdenanteNorma34SEPA {
  QString Nif;
  QString Nombre;
  QString Direccion;
  int Postal = 0;
  QString Poblacion;
  QString Provincia;
  QString Pais;
};

struct RBeneficiariosNorma34SEPA {
  QString RefOrdenante;
  QString IBAN;
  QString BIC;
  double Importe = 0.0;
  QString NIF;
  QString Nombre;
  QString Direccion;
  int Postal = 0;
  QString Poblacion;
  QString Provincia;
  QString Pais;
  QString Concepto;
  TTransferencia TipoTransferencia = TTransferencia::TtNomina;
};

struct RNorma34SEPA {
  QString NombreFichero;  // full path of the file to write
  QString Version;
  int FechaCreacion = 0;   // yyyymmdd
  int HoraCreacion = 0;    // minutes since midnight
  int FechaEjecucion = 0;  // yyyymmdd
  QString IBAN;
  QString BIC;
  bool PonerEtiquetaBIC = false;
  QString Sufijo;
  bool DetalleCargo = false;
  QString IdMensaje;
  QString IdInformacionPago;
  ROrdenanteNorma34SEPA Ordenante;
  std::vector<RBeneficiariosNorma34SEPA> Beneficiarios;
  QStringList Errores;
};

// Defaults of a new order: version "34145", today and now, suffix "000",
// "Detalle" as payment-information id, country "ES"; the workstation
// setting program code + "_BIC" set to "*" asks for "NOTPROVIDED" BICs.
void InicializarNorma34SEPA(RNorma34SEPA& Orden);
void InicializarBeneficiarioSEPA(RBeneficiariosNorma34SEPA& Beneficiario);
void AnadirBeneficiarioSEPA(RNorma34SEPA& Orden, const RBeneficiariosNorma34SEPA& Beneficiario);

// The flat file as bytes (Windows-1252, CR LF after every record). False,
// with the reasons in Orden.Errores, when the order cannot make a sound
// file; Bytes is then empty.
bool ConstruirFicheroNorma34SEPA(RNorma34SEPA& Orden, QByteArray& Bytes);
// The XML document as bytes (UTF-8, indent 2); false as above, also when a
// name has a letter the SEPA set cannot write even as a plain letter.
bool ConstruirXMLTransferenciasSEPA(RNorma34SEPA& Orden, QByteArray& Bytes);

// Build and save as Orden.NombreFichero; true when Errores stays empty.
bool GenerarFicheroNorma34SEPA(RNorma34SEPA& Orden);
bool GenerarXMLTransferenciasSEPA(RNorma34SEPA& Orden);

// Small formats of the writers.
QString FechaSEPA(int Fecha);        // "yyyy-mm-dd"; 0 gives ""
QString HoraSEPA(int Minutos);       // "Thh:mm:00"
QString ImporteSEPA(int Decimales, double Importe);
// Texts in the SEPA set, every Latin letter it lacks by its plain letters
// ("Ayşe" "Ayse", "Łódź" "Lodz", "Œuvre" "OEuvre").
QString TextoXMLSEPA(const QString& Texto, int Limite);    // 0: no limit
QString TextoFicheroSEPA(const QString& Texto, int Ancho);
// 1 a private person, 2 an organisation, 0 no identification.
int TipoIdentificacionSEPA(const QString& Nif);
