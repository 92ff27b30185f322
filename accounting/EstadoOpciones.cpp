/*
 * Works out which menu options are removed, hidden or disabled, and applies the result to the
 * menu. CondicionesActuales gathers parameters, installation data and workstation settings into
 * one plain structure, CalcularEstadoOpciones turns that structure into lists without touching the
 * application, and AplicarEstadoOpciones carries the lists out. Because the middle step depends on
 * its argument alone, a new rule needs a condition field, a line that fills it and a line that
 * reads it.
 */
#include "accounting/EstadoOpciones.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VentanaPrincipal.h"

namespace {

const QString kAnalitica = QStringLiteral("Puede activar la Contabilidad Analítica en los Parámetros del Programa");
const QString kPresupuestaria =
    QStringLiteral("Puede activar la Contabilidad Presupuestaria en los Parámetros del Programa");

// The books kept by the official-books option when the 1990 books are on.
QList<int> QuitadasLibros90(int LibrosOficiales) {
  // Values 0 and 1 share a list; a value outside 0 to 3 removes nothing.
  switch (LibrosOficiales) {
    case 0:
    case 1: return {26, 32, 37, 38};
    case 2: return {61, 62, 102, 108, 106, 113};
    case 3: return {26, 32, 61, 62, 102, 108};
    default: return {};
  }
}

// The statements of the books formats other than the one in use (2015
// windows).
QList<int> QuitadasFormato2015(int FormatoLibros) {
  // Each list leaves one of 523, 527, 528, 571, 572 and 573 in the menu: format 2, for example,
  // leaves 527.
  switch (FormatoLibros) {
    case 0:
    case 1: return {527, 528, 571, 572, 573};
    case 2: return {523, 528, 571, 572, 573};
    case 3: return {523, 527, 571, 572, 573};
    case 4: return {523, 527, 528, 572, 573};
    case 5: return {523, 527, 528, 571, 573};
    case 6: return {523, 527, 528, 571, 572};
    default: return {};
  }
}

}  // namespace

TEstadoOpciones CalcularEstadoOpciones(const TCondicionesOpciones& c) {
  TEstadoOpciones e;
  e.Ocultas = {70, 134, 135, 136, 138, 153};
  // The screens of the older designs are reached from the screens of the
  // current ones (270 routes a year to 70, 140 to 134 to 138, 152 opens
  // 153). The statement entry (42), the fixed-asset import (58) and the
  // manual matching (71) have no other way in, so they keep their entries.
  e.Quitadas = {407};
  if (!c.Digitalizacion) e.Quitadas << 180;
  if (!c.SubiraWeb) e.Quitadas << 570;
  if (!c.Deposito && !c.ProductoDeposito) e.Quitadas << 317;
  // 574 is looked at only while 319 stays, and goes once conversion 12 is done.
  if (!c.Sociedades && !c.ProductoSociedades)
    e.Quitadas << 319;
  else if (c.Conversion12)
    e.Quitadas << 574;
  if (c.Librosdel90)
    e.Quitadas << QuitadasLibros90(c.LibrosOficiales);
  else if (c.Ribbon)
    e.Quitadas << 318;
  else
    e.Quitadas << 425 << 513;
  if (c.Version2015) {
    e.Quitadas << QuitadasFormato2015(c.FormatoLibros);
  } else {
    if (c.FormatoLibros == 3)
      e.Quitadas << 523 << 527;
    else
      e.Quitadas << 528;
    e.Quitadas << QList<int>{250, 251, 252, 253, 254, 255, 256, 571, 572, 573};
  }
  if (c.DigitosAuxiliar == 0) e.Quitadas << 74;
  if (!c.Vencimientos) e.Quitadas << 310 << 12;
  // Either link removes 552, which is listed twice when both are on; each missing link removes its
  // own option, 420 or 418.
  e.Quitadas << (c.EnlaceNominas ? 552 : 420);
  e.Quitadas << (c.EnlaceFacturacion ? 552 : 418);
  if (!c.EnlaceNominas && !c.EnlaceFacturacion) {
    if (!c.Ribbon) e.Quitadas << 301;
    e.Desabilitadas << qMakePair(553, QString()) << qMakePair(558, QString());
  }
  if (c.Ribbon) {
    // With the ribbon, 546 goes only when both kinds of accounting are off. With one off, its
    // options stay visible but disabled, carrying the text that says where to turn it on.
    if (!c.Analitica && !c.Presupuestaria) {
      e.Quitadas << 546;
    } else if (!c.Analitica) {
      for (int n : {33, 9, 10, 43, 112, 13}) e.Desabilitadas << qMakePair(n, kAnalitica);
    } else if (!c.Presupuestaria) {
      for (int n : {132, 118, 119, 133, 201}) e.Desabilitadas << qMakePair(n, kPresupuestaria);
    }
  } else {
    if (!c.Analitica) e.Quitadas << 302;
    if (!c.Presupuestaria) e.Quitadas << 308;
  }
  return e;
}

TCondicionesOpciones CondicionesActuales(const TAplicacion& a, const TDatosPrincipal& d) {
  const TParametrosActual& p = ParametrosActual();
  TCondicionesOpciones c;
  c.Digitalizacion = p.Digitalizacion;
  c.SubiraWeb = a.SubiraWeb;
  c.Deposito = p.Deposito;
  c.Sociedades = p.Sociedades;
  // Installation type 3 counts as both products.
  c.ProductoDeposito = d.TipoInstalacion == 1 || d.TipoInstalacion == 3;
  c.ProductoSociedades = d.TipoInstalacion == 2 || d.TipoInstalacion == 3;
  c.Conversion12 = d.VersionesHechas[12];
  c.Librosdel90 = p.Librosdel90;
  c.LibrosOficiales = p.LibrosOficiales;
  c.FormatoLibros = p.FormatoLibros;
  c.Version2015 = EsVersion2015();
  c.DigitosAuxiliar = p.DigitosAuxiliar;
  c.Vencimientos = p.Vencimientos;
  c.EnlaceNominas = p.EnlaceNominas;
  c.EnlaceFacturacion = p.EnlaceFacturacion;
  c.Ribbon = a.MenuoRibbon;
  c.Analitica = p.Analitica;
  c.Presupuestaria = p.Presupuestaria;
  return c;
}

void AplicarEstadoOpciones(TAplicacion& a, const TEstadoOpciones& e) {
  // The counters return to zero first, so that the states of an earlier call do not pile up.
  // Without a main window there are no ribbon lists to reset.
  if (a.VentanaPrincipal) {
    TListasRibbon& l = a.VentanaPrincipal->ListasRibbon();
    l.NumOpcEliminadas = 0;
    l.NumOpcDesabilitadas = 0;
  }
  for (int n : e.Ocultas) a.OcultarOpcionMenu(n);
  for (int n : e.Quitadas) a.QuitarOpcionMenu(n);
  for (const auto& [n, texto] : e.Desabilitadas) a.DesabilitarOpcionMenu(n, texto);
}
