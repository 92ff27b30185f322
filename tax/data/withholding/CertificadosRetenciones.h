#pragma once
// The yearly withholding certificates a payer gives each recipient, printed
// over the shipped certificate forms of the project MODELOCERTIF: the five
// kinds of Modelo 190 (employees, professionals, prizes and gaming, forestry
// uses, image rights), Modelo 180 and Modelo 193. The calling screen fills
// one record per recipient and calls the kind's print routine, which
// produces the certificate Copias times by ModoImpresion. The initialisers
// set numbers to 0, texts to empty, flags to false, ModoImpresion to
// miPantalla and Copias to 1. Arrays count from 1.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/ModosImpresion.h"

// How a certificate is produced, whatever its kind: the mode, the pages
// and file of a recording, the copies and the mail.
struct TSalidaCertificado {
  TModosImpresion ModoImpresion = miPantalla;
  QString PaginasGrabacion, RutaGrabacion, FicheroGrabacion;
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
};

// The kinds of Modelo 190: the year, the date signed, the payer and the
// recipient, the town and the representative signing, and whether the
// newer form is used.
struct TCertificadoPerceptor190 : TSalidaCertificado {
  int Ano = 0, Fecha = 0;
  QString NIFEmp, NombreEmp, NIFTra, NombreTra, Poblacion, Representante;
  bool NuevaVersion = false;
};

// Modelo 190, employees.
struct RegistroCertificadoRetencionesTrabajadores : TCertificadoPerceptor190 {
  int Empresa = 0;     // the payer's company code in the payroll data
  int Trabajador = 0;  // the employee's code
  TArreglo<double, 1, 8> Casillas;
  TArreglo<int, 1, 4> AnosAtrasos;
  TArreglo<double, 1, 4> ImporteAtrasos, RetencionAtrasos, ReduccionAtrasos, GastosAtrasos;
  double Dietas = 0, OtrosExentos = 0;
};

// Modelo 190, professionals: one line of the certificate per element.
struct RegistroCertificadoRetencionesProfesionales : TCertificadoPerceptor190 {
  TArreglo<double, 1, 5> Importes, Retenciones, Valoracion, Efectuados, Repercutidos;
};

// Modelo 190, prizes and gaming; forestry uses have the same fields.
struct RegistroCertificadoRetencionesJuegos : TCertificadoPerceptor190 {
  double Importe = 0, Retenciones = 0, Valoracion = 0, Efectuados = 0, Repercutidos = 0;
};
struct RegistroCertificadoRetencionesAprovechamientos : RegistroCertificadoRetencionesJuegos {};

// Modelo 190, image rights.
struct RegistroCertificadoRetencionesImagen : TCertificadoPerceptor190 {
  double Dinerario = 0, EnEspecie = 0, ACuenta = 0;
};

// Modelos 180 and 193: the recipient, the payer with its address, the
// agency's local office and the amounts; each adds the return's date
// (yyyymmdd, 0 none).
struct TCertificadoPagador : TSalidaCertificado {
  int Ano = 0, Fecha = 0;
  QString NIFPer, NombrePer, NIFPag, NombrePag;
  QString ViaPag, DomicilioPag, NumeroPag, EscaleraPag, PisoPag, PuertaPag, TelefonoPag, PoblacionPag, ProvinciaPag;
  int PostalPag = 0;
  QString Poblacion, Representante;
  int Administracion = 0;
  double Dinerario = 0, Retenciones = 0, EnEspecie = 0, ACuenta = 0;
};

struct RegistroCertificadoRetenciones180 : TCertificadoPagador {
  int Fecha180 = 0;
};

struct RegistroCertificadoRetenciones193 : TCertificadoPagador {
  int Fecha193 = 0;
};

void InicializarCertificadoRetencionesTrabajadores(RegistroCertificadoRetencionesTrabajadores& Registro);
void InicializarCertificadoRetencionesProfesionales(RegistroCertificadoRetencionesProfesionales& Registro);
void InicializarCertificadoRetencionesJuegos(RegistroCertificadoRetencionesJuegos& Registro);
void InicializarCertificadoRetencionesAprovechamientos(RegistroCertificadoRetencionesAprovechamientos& Registro);
void InicializarCertificadoRetencionesImagen(RegistroCertificadoRetencionesImagen& Registro);
void InicializarCertificadoRetenciones180(RegistroCertificadoRetenciones180& Registro);
void InicializarCertificadoRetenciones193(RegistroCertificadoRetenciones193& Registro);

// With GestionDocumental set the employees' certificate is produced once
// more, and that last pass is saved as a PDF in the document-management
// folder (RutaGesDocumental) instead of being output by the mode.
void ImprimirCertificadoRetencionesTrabajadores(RegistroCertificadoRetencionesTrabajadores Registro,
                                                bool GestionDocumental);
void ImprimirCertificadoRetencionesProfesionales(RegistroCertificadoRetencionesProfesionales Registro);
void ImprimirCertificadoRetencionesJuegos(RegistroCertificadoRetencionesJuegos Registro);
void ImprimirCertificadoRetencionesAprovechamientos(RegistroCertificadoRetencionesAprovechamientos Registro);
void ImprimirCertificadoRetencionesImagen(RegistroCertificadoRetencionesImagen Registro);
void ImprimirCertificadoRetenciones180(RegistroCertificadoRetenciones180 Registro);
void ImprimirCertificadoRetenciones193(RegistroCertificadoRetenciones193 Registro);

// The document-management name of an employee's certificate:
// <company>_<Empresa>_NOM_129_CERTIFICADOT_<Ano>_0_<Trabajador>_0. Empty
// when the company code is not a valid one.
QString NombreGesDocCertificadoTrabajador(const QString& BDatos, int Empresa, int Ano, int Trabajador);
