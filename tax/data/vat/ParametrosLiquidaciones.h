#pragma once
// The company's settings for its tax returns kept outside group 1 of the
// parameters file (12): the monthly VAT refund register (group 13
// SOPIV3), the folder for the agency's files, the presentation and the
// payment mode (group 15 NOMEMP, ENT, TRA) and the template of the
// Modelo 347 letters (group 30 DIG); and the letters' files.

#include <QString>

class TAplicacion;

struct TParametrosLiquidaciones {
  bool DevolucionMensual = false;
  QString RutaFicherosAEAT;
  int TipoPresentacion = 0;  // 1 "Impreso", 2 "Fichero"
  int ModalidadPago = 0;     // option list 10; 3 direct debit
  int Carta347 = 1;          // 1 standard, 2 the company's own, 3 the installation's
};

// The settings as the company's parameters hold them now.
TParametrosLiquidaciones ParametrosLiquidacionesActuales();

// Writes groups 13, 15 and 30: a missing group is added with its key
// only, then its columns are updated; the other columns of the groups are
// left as they are. Runs inside the caller's transaction when there is
// one. Engine failures raise ErrorBaseDatos; a value holding the list
// separator raises ErrorConversion before anything is written.
void GrabarParametrosLiquidaciones(const TParametrosLiquidaciones& Parametros);

// "El nombre de la carpeta no puede contener espacios en blanco" for a
// folder holding a blank; empty otherwise.
QString AvisoCarpetaAgencia(const QString& Carpeta);

// Direct debit (mode 3) is not allowed with the paper presentation (1).
bool DomiciliacionNoPermitida(int TipoPresentacion, int ModalidadPago);

// The Modelo 347 letter of a template: its model code for the letter
// editor ("___" the installation's general letter for template 3, the
// company's code otherwise) and the letter's code "AA".
QString PrefijoCarta347(const TAplicacion& Aplicacion, int Carta347);
inline constexpr const char* kCodigoCarta347 = "AA";

// The program's standard letter: the short program name + "AA.RTF" in the
// program's folder, as a path of this platform; empty without an
// installation root.
QString FicheroCartaEstandar347(const TAplicacion& Aplicacion);
