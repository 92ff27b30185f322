// The listing written to a spreadsheet: the header lines, the title, the
// column titles, one row per record with the screen's value events, the
// joined descriptions and the totals as formulas.

#include <QScopeGuard>
#include <memory>

#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "common/ServiciosEscritorio.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "listings/data/CeldasListado.h"
#include "listings/data/DisenoListado.h"
#include "listings/data/FuncionesOffice.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/win/Rutas.h"
#include "platform/xlsx/HojaCalc.h"

namespace {

// One column of the run: a design line, or the description joined to the
// line before it.
struct TEntradaHoja {
  QString Nombre;
  int Columna = 0;  // sheet column; 0: not exported
  int Tipo = 0;
  int Formato = 0;
  int Linea = 0;    // design line from 1; 0 for a joined description
  int Fichero = 0;  // joined file
  QString PrimeraClave;
  QString Campo;
  bool Total = false;
};

bool EsTexto(int Tipo) { return Tipo == 1 || Tipo == 5; }
bool EsEntero(int Tipo) { return Tipo == 2 || Tipo == 4 || Tipo == 6 || Tipo == 8 || Tipo == 9 || Tipo == 10; }
bool EsReal(int Tipo) { return Tipo == 3 || Tipo == 13 || Tipo == 14 || Tipo == 15; }

qint64 Entero(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) return TextoAEntero(v.toString());
  return v.toLongLong();
}

double Real(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) return TextoAReal(v.toString());
  return v.toDouble();
}

QString Texto(int Tipo, const QVariant& v) {
  if (EsEntero(Tipo)) return QString::number(Entero(v));
  if (EsReal(Tipo)) return TextoValorCrudo(QVariant(Real(v)));
  return v.toString();
}

QString Opcion(TAplicacion* a, int Tabla, qint64 Numero) {
  if (!a || Tabla < 1 || Tabla > 100 || Numero < 1 || Numero > 24) return QString();
  return a->Opciones[Tabla][int(Numero)];
}

// The description of a joined entry; empty when no record is found.
QString Descripcion(TAplicacion* a, const TEntradaHoja& e, const QVariant& Valor) {
  int slot = 0;
  if (!a || a->AbrirFicheroAplicacion(e.Fichero, slot)) return QString();
  bool hallado = false;
  if (e.PrimeraClave.startsWith(QLatin1Char('_')))
    hallado = LocalizarRegistro2Claves(e.Fichero, e.PrimeraClave.mid(1), Valor);
  else if (!e.PrimeraClave.isEmpty())
    hallado = LocalizarRegistro2Claves(e.Fichero, ValorInforme(e.PrimeraClave), Valor);
  else
    hallado = LocalizarRegistro(e.Fichero, Valor);
  if (!hallado) return QString();
  QVariant v;
  LeerCampo(e.Fichero, e.Campo, v);
  return TextoValorCrudo(v);
}

}  // namespace

void TInforme::GenerarExcel(const QString& Clave) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) a = Aplicacion;
  const bool openOffice = a && a->OpenOffice;
  TomarDiseno();

  // The entries, at most as many as the named-value table holds.
  QList<TEntradaHoja> entradas;
  int columnas = 0;
  for (int i = 0; i < DisenoListado.size(); ++i) {
    const QString& l = DisenoListado[i];
    TEntradaHoja e;
    e.Nombre = ValorMarca(l, 4);
    e.Columna = MarcaEntera(l, 7) == 2000 ? 0 : ++columnas;
    e.Tipo = MarcaEntera(l, 9);
    e.Formato = MarcaEntera(l, 8);
    e.Linea = i + 1;
    e.Total = e.Columna != 0 && MarcaBooleana(l, 25);
    entradas.append(e);
    if (MarcaEntera(l, 13) != 0) {
      TEntradaHoja u;
      u.Nombre = e.Nombre;
      u.Columna = e.Columna == 0 ? 0 : ++columnas;
      u.Tipo = e.Tipo;
      u.Fichero = MarcaEntera(l, 13);
      u.PrimeraClave = ValorMarca(l, 15);
      u.Campo = ValorMarca(l, 14);
      entradas.append(u);
    }
  }
  if (entradas.size() > kMaximoValoresInforme) {
    MensajeAviso(QStringLiteral("El listado tiene más de %1 columnas").arg(kMaximoValoresInforme),
                 QStringLiteral("No se podra generar la hoja de calculo"));
    return;
  }

  std::unique_ptr<THojaCalc> hoja;
  try {
    hoja = std::make_unique<THojaCalc>(openOffice ? thcOpenOffice : thcExcel, false);
  } catch (const ErrorHojaCalc&) {
  }
  if (!hoja || !hoja->DocLoaded()) {
    MensajeAviso(QStringLiteral("No existe office instalado en su sistema"),
                 QStringLiteral("No se podra generar la hoja de calculo"));
    return;
  }
  if (!ValorNombrado) ValorNombrado = [](const QString& Campo) { return ValorInforme(Campo); };
  EstablecerAperturaHojaCalc(AbrirDocumentoEscritorio);
  const QString corto = TituloCortoListado(Titulo);
  hoja->FileName = RutaPlataforma((a ? a->RutaTemporalesC : QString()) +
                                  (corto.isEmpty() ? QStringLiteral("Datos") : corto) + QStringLiteral(".xlsx"));

  TTablaValoresInforme& tabla = TablaValoresInforme();
  tabla = TTablaValoresInforme();
  tabla.NumeroValoresInforme = int(entradas.size());
  for (int k = 0; k < entradas.size(); ++k) tabla.NombresInforme[k + 1] = entradas[k].Nombre;

  bool siImprime = true;
  if (OnInicioInforme) OnInicioInforme(siImprime);
  AbrirMensajeProceso(openOffice ? QStringLiteral("Generando hoja de cálculo Open Office")
                                 : QStringLiteral("Generando hoja de cálculo Excel"),
                      true);
  auto cerrar = qScopeGuard([this] {
    CerrarMensajeProceso();
    CerrarDatos();
  });

  hoja->ActivateSheetByIndex(1);
  hoja->setActiveSheetName(QStringLiteral("Datos"));
  int fila = 0;
  int cabeceras = 0;
  for (const QString* l : {&Linea1, &Linea2, &Linea3, &Linea4})
    if (!l->isEmpty()) {
      hoja->SetCellText(++fila, 6, *l);
      ++cabeceras;
    }
  fila += 2;
  hoja->SetCellText(fila, 1, Titulo);
  hoja->FontSize(fila, 1, 14);
  hoja->Bold(fila, 1);
  hoja->FontColor(fila, 1, 16711680);
  fila += 2;
  for (const TEntradaHoja& e : entradas) {
    if (e.Linea == 0) {
      if (e.Columna != 0) hoja->ColumnWidth(e.Columna, 35);
      continue;
    }
    if (e.Columna == 0) continue;
    hoja->SetCellText(fila, e.Columna, QLatin1Char('\'') + ValorMarca(DisenoListado[e.Linea - 1], 5));
    hoja->Bold(fila, e.Columna);
    hoja->Italic(fila, e.Columna);
    hoja->Underline(fila, e.Columna);
    hoja->FontColor(fila, e.Columna, 255);
    if (e.Tipo == 1) hoja->ColumnWidth(e.Columna, 30);
    if (e.Tipo == 2) hoja->ColumnWidth(e.Columna, 8);
    if (e.Tipo == 14) hoja->ColumnWidth(e.Columna, 12);
  }

  AbrirDatos(Clave);
  TDataSet* datos = DatosListado();
  ++fila;  // the blank row after the titles
  bool cancelado = false;
  for (; datos && !datos->Eof(); datos->Next()) {
    for (int k = 0; k < entradas.size(); ++k) {
      const TEntradaHoja& e = entradas[k];
      QVariant& v = tabla.ValoresInforme[k + 1];
      if (e.Nombre.isEmpty() || !(EsTexto(e.Tipo) || EsEntero(e.Tipo) || EsReal(e.Tipo))) continue;
      const QVariant c = CampoSQL(e.Nombre);
      if (EsTexto(e.Tipo)) v = c.toString();
      else if (EsEntero(e.Tipo)) v = Entero(c);
      else v = Real(c);
    }
    bool si = true;
    if (OnChequeoLinea) OnChequeoLinea(si);
    if (!si) continue;
    ++fila;
    if (ActualizarMensajeProceso(QStringLiteral("linea : %1").arg(fila))) {
      cancelado = true;
      break;
    }
    for (int k = 0; k < entradas.size(); ++k) {
      const TEntradaHoja& e = entradas[k];
      QVariant& v = tabla.ValoresInforme[k + 1];
      if (!(EsTexto(e.Tipo) || EsEntero(e.Tipo) || EsReal(e.Tipo))) continue;
      if (e.Linea != 0 && OnListaLinea) {
        QString texto = Texto(e.Tipo, v);
        Tag = e.Linea;
        OnListaLinea(this, texto);
        if (EsEntero(e.Tipo)) v = TextoAEntero(texto);
        else if (EsReal(e.Tipo)) v = TextoAReal(NormalizarTexto(texto, 9, 20));
        else v = texto;
      }
      if (e.Columna == 0) continue;
      if (e.Linea == 0) {
        const QString d = Descripcion(a, e, v);
        if (d.isEmpty()) continue;
        const bool numero = e.Tipo == 2 || e.Tipo == 9 || e.Tipo == 10;
        hoja->SetCellText(fila, e.Columna, numero ? d : QLatin1Char('\'') + d);
        continue;
      }
      switch (e.Tipo) {
        case 1:
        case 5: hoja->SetCellText(fila, e.Columna, QLatin1Char('\'') + v.toString()); break;
        case 2:
        case 9:
        case 10: hoja->SetCellText(fila, e.Columna, QString::number(v.toLongLong())); break;
        case 4: {
          const qint64 f = v.toLongLong();
          hoja->SendDate(fila, e.Columna, f < 10000000 ? 0 : int(f));
          break;
        }
        case 6: {
          const QString o = Opcion(a, e.Formato, v.toLongLong());
          if (!o.isEmpty()) hoja->SetCellText(fila, e.Columna, QLatin1Char('\'') + o);
          break;
        }
        case 8: {
          const QString h = MinutosATexto(double(v.toLongLong()));
          if (!h.isEmpty()) hoja->SetCellText(fila, e.Columna, QLatin1Char('\'') + h.chopped(1));
          break;
        }
        default: hoja->SendMoney(fila, e.Columna, v.toDouble(), false); break;
      }
    }
  }
  CerrarDatos();

  if (!cancelado) {
    const int primera = 6 + cabeceras;
    const int ultima = fila;
    const int totales = ultima + 2;
    for (const TEntradaHoja& e : entradas) {
      if (!e.Total || e.Linea == 0) continue;
      Tag = e.Linea + 100;
      QString texto = QStringLiteral("0");
      if (OnListaTotales) OnListaTotales(this, texto);
      const QString letra = LetraColumnaHoja(e.Columna);
      const QString formula =
          texto.startsWith(QLatin1Char('='))
              ? QString(texto).replace(QStringLiteral("#NL#"), QString::number(totales))
              : QStringLiteral("=SUM(%1%2:%1%3)").arg(letra).arg(primera).arg(ultima);
      hoja->SetCellFormula(totales, e.Columna, formula);
    }
  }

  cerrar.dismiss();
  CerrarMensajeProceso();
  if (OnFinalInforme) OnFinalInforme(this);
  hoja->SelectedCell(1, 1);
  // A cancelled run shows the rows written too: the user sees what stays.
  hoja->setVisible(true);
  if (hoja->FicheroMostrado().isEmpty())
    MensajeAviso(QStringLiteral("No se podra generar la hoja de calculo"), hoja->FileName);
}
