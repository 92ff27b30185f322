/*
 * Builds the two 2014 members by copying their 2010 counterparts and overriding what differs:
 * screen, captions, row styling, flow switches, box width and print pack. Whatever is not assigned
 * here, such as the formula steps and the transfer rows, is inherited, so a change to a 2010
 * member reaches these grids too. Each accessor builds its member on the first call and returns
 * that same constant object afterwards.
 */
#include "statements/data/CambiosPatrimonio2014.h"

namespace {

QString Txt(const char* Texto) { return QString::fromUtf8(Texto); }

// The 2014 rows: the numbered rows indented under their heading, the
// others (lettered rows, I to IV) in bold.
QList<TFilaPatrimonio> Filas2014(QList<TFilaPatrimonio> Filas) {
  // The first character decides: "1. X" is indented and stays light, while "A) X" or an empty
  // caption turns bold. Style a list only once: an indented caption no longer starts with a digit,
  // so a second pass would make it bold.
  for (TFilaPatrimonio& f : Filas) {
    const bool numerada = !f.Titulo.isEmpty() && f.Titulo.at(0).isDigit();
    if (numerada) f.Titulo = QStringLiteral("     ") + f.Titulo;
    f.Negrita = !numerada;
  }
  return Filas;
}

void Flujo2014(TMiembroPatrimonio& m) {
  m.Filas = Filas2014(m.Filas);
  FlujoRejilla2014(m);
  m.TotalesTecleables = {514, 611, 614, 531, 532, 631, 632};
}

TMiembroPatrimonio ConstruirPyme() {
  TMiembroPatrimonio m = MiembroPatrimonioPyme();
  m.Pantalla = 252;
  m.Encabezados = {Txt("Capital esc."),  Txt("Capital  (n.e)"),           Txt(" Pr. emisión"),
                   Txt("    Reservas"),  Txt("  (Acciones)"),             Txt("Result. anter. "),
                   Txt("Otras aport.      socios"), Txt("  Resultado    ejercicio"), Txt(" (Dividendo)"),
                   Txt("Ajustes p.n."),  Txt(" Subvención"),              Txt("    TOTAL")};
  Flujo2014(m);
  m.AnchoCasilla = 65;
  m.Descarga = Txt("CUENTAS2014PYME");
  m.Carpeta = Txt("\\ZIDUDU\\CUENTAS\\2014\\PYME\\");
  return m;
}

TMiembroPatrimonio ConstruirAbreviado() {
  TMiembroPatrimonio m = MiembroPatrimonioAbreviado();
  m.Pantalla = 256;
  m.Encabezados = {Txt("   Capital escriturado"),   Txt("   Capital   (no exigido)"), Txt("    Prima        emisión"),
                   Txt("           Reservas"),      Txt("Acciones en patrim."),       Txt(" Resultado Ej. anterior"),
                   Txt("Otras aport.      socios"), Txt("  Resultado    ejercicio"),  Txt("Dividendo     a cuenta"),
                   Txt("Otros inst. patrimonio"),   Txt("   Ajustes camb. valor"),    Txt("Subvencion   recibidas"),
                   Txt("                       TOTAL")};
  Flujo2014(m);
  m.AnchoCasilla = 60;
  m.ConfiguracionSoloInstalacionCero = true;
  m.Descarga = Txt("CUENTAS2014ABREVIADO");
  m.Carpeta = Txt("\\ZIDUDU\\CUENTAS\\2014\\ABREVIADO\\");
  return m;
}

}  // namespace

// Overwrites six switches and leaves rows, captions and formulas alone; a member that wants
// another value for one of them must assign it after this call.
void FlujoRejilla2014(TMiembroPatrimonio& m) {
  m.SinContabilidad = true;
  m.MarcaCambio = false;
  m.LimpiarTrasSalida = false;
  m.EnlaceImpuesto = false;
  m.Actividad = true;
  m.FuncionConfiguracion = 13;
}

const TMiembroPatrimonio& MiembroPatrimonioPyme2014() {
  static const TMiembroPatrimonio m = ConstruirPyme();
  return m;
}

const TMiembroPatrimonio& MiembroPatrimonioAbreviado2014() {
  static const TMiembroPatrimonio m = ConstruirAbreviado();
  return m;
}
