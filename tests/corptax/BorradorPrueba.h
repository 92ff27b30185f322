#pragma once
// The printed return seen from a test: the text items of a page of the
// year's draft as the report holds them, a page selected and filled by
// the draft's own page filling, and the text of the PDF a listing shows.

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <functional>

#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "platform/report/ModeloInforme.h"
#include "support/PdfPrueba.h"

namespace borrador_prueba {

inline QString Informe(int Ejercicio) { return QStringLiteral("SOCIEDADES%1,Borrador").arg(Ejercicio); }

// The text items of a page of the current draft, by name.
inline QMap<QString, QString> Textos(const QString& Pagina) {
  QMap<QString, QString> t;
  TProyectoInforme* p = ProyectoRaveActual();
  TInformeDefinido* i = p ? p->Informe(QStringLiteral("Borrador")) : nullptr;
  TPaginaInforme* pg = i ? i->Pagina(Pagina) : nullptr;
  if (pg)
    for (const TElementoInforme& e : pg->Elementos)
      if (e.Tipo == TTipoElemento::Texto) t.insert(e.Nombre, e.Texto);
  return t;
}

// Page i of the year's draft selected, Previos written on it as a stored
// box would be, then filled; its items.
inline QMap<QString, QString> Rellenar(TEstadoImpuesto200& Estado, int i,
                                       const QMap<QString, QString>& Previos = {}) {
  ProcesarInformeRave(0, Informe(Estado.Ejercicio), QStringLiteral("Pagina%1").arg(i));
  for (auto it = Previos.begin(); it != Previos.end(); ++it) ProcesarInformeRave(16, it.key(), it.value());
  RellenarPaginaBorrador200(Estado, i);
  return Textos(QStringLiteral("Pagina%1").arg(i));
}

// Every page of the draft filled in turn: per page, the items the filling
// changed (pages it left alone are absent).
inline QMap<int, QMap<QString, QString>> Escritos(TEstadoImpuesto200& Estado, int Paginas) {
  QMap<int, QMap<QString, QString>> escritos;
  for (int i = 1; i <= Paginas; ++i) {
    ProcesarInformeRave(0, Informe(Estado.Ejercicio), QStringLiteral("Pagina%1").arg(i));
    const QMap<QString, QString> antes = Textos(QStringLiteral("Pagina%1").arg(i));
    if (antes.isEmpty()) escritos[i].insert(QStringLiteral("(página sin definir)"), QString());
    const QMap<QString, QString> despues = Rellenar(Estado, i);
    for (auto it = despues.begin(); it != despues.end(); ++it)
      if (it.value() != antes.value(it.key())) escritos[i].insert(it.key(), it.value());
  }
  return escritos;
}

// The pages whose filling wrote an item of their own: the company's NIF
// and name in the head ("NIF" and "Nombre" with a number, on every page
// from 2 on) do not count.
inline QList<int> PaginasPropias(const QMap<int, QMap<QString, QString>>& Escritos) {
  static const QRegularExpression cabecera(QStringLiteral("^(NIF|Nombre)\\d+$"));
  QList<int> paginas;
  for (auto p = Escritos.begin(); p != Escritos.end(); ++p)
    for (const QString& item : p.value().keys())
      if (!cabecera.match(item).hasMatch()) {
        paginas << p.key();
        break;
      }
  return paginas;
}

// The text of the PDF the listing Accion shows: empty when none is shown,
// "(pdf)" when this machine cannot read its text.
inline QString Listado(const std::function<void()>& Accion) {
  QString pdf, texto;
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
    pdf = d.FicheroPDF;
    if (HayPdfATexto()) texto = TextoPdf(pdf);
  });
  Accion();
  EstablecerVisorPDF({});
  return pdf.isEmpty() ? QString() : texto.isEmpty() ? QStringLiteral("(pdf)") : texto;
}

}  // namespace borrador_prueba
