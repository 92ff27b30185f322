#pragma once
// The withholding certificates of a stored Modelo 190 return: its lines
// (file 191) grouped by perceptor (NIF, or NIFREP when NIF is empty), the
// sums each certificate needs, and for each perceptor the work-income
// certificate (keys A to F, L, M) and then, by the key of its last line,
// the professional (G, H, I), image-rights (J), prizes (K subkey 1) or
// forestry-uses (other K) certificate.

#include <QList>
#include <QString>
#include <variant>

#include "tax/data/withholding/CertificadosRetenciones.h"

// One line of the return as the certificates read it.
struct TLinea190 {
  QString NIF, NIFRepresentante, Nombre;
  QString Clave;
  int Subclave = 0;
  int Devengo = 0;  // DEV: year of accrual, 0 the return's own
  double Percepcion = 0, Retencion = 0;                    // PERDIN, RETDIN
  double Valoracion = 0, Efectuados = 0, Repercutidos = 0;  // VALESP, EFEESP, REPESP
  double Gastos = 0, Reducciones = 0, Pensiones = 0;        // GAS, RED, PEN
};

using TCertificado190 =
    std::variant<RegistroCertificadoRetencionesTrabajadores, RegistroCertificadoRetencionesProfesionales,
                 RegistroCertificadoRetencionesImagen, RegistroCertificadoRetencionesJuegos,
                 RegistroCertificadoRetencionesAprovechamientos>;

// What every certificate carries besides its amounts.
struct TDatosCertificado190 {
  int Ano = 0;
  int Fecha = 0;
  QString NIFEmp, NombreEmp, Poblacion, Representante;
  TModosImpresion ModoImpresion = miPDF;
};

// The certificates of the lines, in the lines' order of perceptors. The
// amounts of a perceptor's lines of keys G to K are added up, as those of
// the other keys are, and kept apart from its work income.
QList<TCertificado190> CertificadosPerceptores190(const QList<TLinea190>& Lineas, const TDatosCertificado190& Datos);

// Prints the certificates by their own routines; the employees' one with
// the document-management flag given.
void ImprimirCertificados190(const QList<TCertificado190>& Certificados, bool GestionDocumental);

// The certificates of a stored return (file 191, ordered by NIF, NIFREP):
// of the perceptor NIF to the PDF viewer, or, with NIF empty, of every
// perceptor to the printer under the progress window "Listado certificado
// de retenciones", whose cancel stops the run (the perceptor being read and
// the later ones get nothing, and the report driver's final step is not
// run). False when cancelled. Engine errors as ErrorBaseDatos.
bool ListarCertificados190(int Ano, int TipoDeclaracion, const QString& NIF);
