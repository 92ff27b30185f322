/*
 * Gives the entry screens painted page tabs, the column lists of two distribution grids, and the
 * checks and lists behind their distribution fields. The functions keep no state of their own:
 * they work on the widgets, lists and data sets passed in, and on temporary file 79 for the
 * subprograms. The two checks return opposite senses: ComprobarCapituloReparto gives true when the
 * value may stay, RechazarTablaReparto when it was refused.
 */
#include "ledger/entries/PiezasAsiento.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "accounting/DistribucionFactura.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Pestana.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// A tab tile with the page's caption, bright for the active page.
QPixmap PestanaPintada(const QString& Titulo, bool Activa) {
  QPixmap p(110, 22);
  p.fill(Activa ? QColor(0x2f, 0x6f, 0xb5) : QColor(0xd8, 0xd8, 0xd8));
  QPainter pintor(&p);
  pintor.setPen(Activa ? Qt::white : Qt::black);
  pintor.drawText(p.rect(), Qt::AlignCenter, Titulo);
  return p;
}

}  // namespace

// Each page gets two tiles, one bright and one grey, with the page number in Tag. Both lists are
// added to and not cleared, so place i is page i only if they come in empty.
void CrearPestanasPintadas(QWidget* Tiras, const QStringList& Titulos, bool Ocultas,
                           const std::function<void(int)>& AlPulsar, QList<QLabel*>& PestanasON,
                           QList<QLabel*>& PestanasOFF) {
  for (int i = 0; i < Titulos.size(); ++i) {
    auto* on = new TPestana(Tiras);
    on->setObjectName(QStringLiteral("Pestana%1ON").arg(i));
    on->setPixmap(PestanaPintada(Titulos.at(i), true));
    on->Tag = i;
    auto* off = new TPestana(Tiras);
    off->setObjectName(QStringLiteral("Pestana%1OFF").arg(i));
    off->setPixmap(PestanaPintada(Titulos.at(i), false));
    off->Tag = i;
    // Only the grey tile reacts to a click; the bright one stands for the page already shown.
    off->AlPulsar = AlPulsar;
    for (QLabel* l : {static_cast<QLabel*>(on), static_cast<QLabel*>(off)}) {
      l->resize(l->pixmap().size());
      // All tiles start on the same spot, so this gives no page a position of its own.
      l->move(900, 1);
      if (Ocultas) l->hide();
    }
    PestanasON << on;
    PestanasOFF << off;
  }
}

QList<TColumna> ColumnasRepartoAnalitica() {
  return {{QStringLiteral("NOM_443_GRU"), QStringLiteral("Grupo"), 160, Qt::AlignLeft},
          {QStringLiteral("NOM_447_GRU_SUB"), QStringLiteral("Subgrupo"), 160, Qt::AlignLeft},
          {QStringLiteral("TABREP"), QStringLiteral("Tabla Reparto"), 90, Qt::AlignLeft},
          {QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
          {QStringLiteral("IMPDEB"), QStringLiteral("Debe"), 100, Qt::AlignRight},
          {QStringLiteral("IMPHAB"), QStringLiteral("Haber"), 100, Qt::AlignRight}};
}

QList<TColumna> ColumnasRepartoJustificacion() {
  return {{QStringLiteral("NOM_2064_ORG"), QStringLiteral("Organismo"), 180, Qt::AlignLeft},
          {QStringLiteral("NOM_2065_ORG_PRO"), QStringLiteral("Programa"), 180, Qt::AlignLeft},
          {QStringLiteral("SUB"), QStringLiteral("Subprograma"), 80, Qt::AlignRight},
          {QStringLiteral("EST"), QStringLiteral("Estado"), 120, Qt::AlignLeft},
          {QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
          {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight}};
}

void RellenarCodigosNombres(TClientDataSet* Lista, const QList<QPair<qint64, QString>>& Filas) {
  if (!Lista) return;
  // The rows replace the former ones; with no Filas the list ends up empty.
  Lista->EmptyDataSet();
  for (const auto& [cod, nom] : Filas) {
    Lista->Append();
    Lista->FieldByName(QStringLiteral("COD"))->setValue(cod);
    Lista->FieldByName(QStringLiteral("NOM"))->setValue(nom);
    Lista->Post();
  }
}

// Without PorObra only Existe counts and a missing code is refused outright. With PorObra only
// EnLaObra counts, and the user may still accept: PorObra true, EnLaObra false and a yes give
// true, with the code kept.
bool ComprobarCapituloReparto(TEntradaConsulta* Campo, bool PorObra, bool Existe, bool EnLaObra, const QString& Mensaje,
                              const QString& MensajeObra) {
  QPointer<TEntradaConsulta> campo(Campo);
  if (!PorObra) {
    if (Existe) return true;
    MensajeAviso(Mensaje);
  } else {
    if (EnLaObra) return true;
    if (Confirmar(MensajeObra, QStringLiteral("¿ Desea Continuar ?"), false)) return true;
  }
  // The field may be gone once the message closes; the answer is still a refusal.
  if (!campo) return false;
  campo->setVe(0);
  campo->Foco();
  return false;
}

bool RechazarTablaReparto(TEntradaConsulta* Tabla, const TEntradaConsulta* Grupo, const TEntradaConsulta* Subgrupo) {
  // A distribution table excludes both a group and a subgroup, so one of them is enough to refuse
  // it. The table's own text is not looked at here.
  if (Grupo->Text().trimmed().isEmpty() && Subgrupo->Ve() == 0) return false;
  QPointer<TEntradaConsulta> campo(Tabla);
  MensajeAviso(QStringLiteral("No se puede indicar una Tabla de Reparto"));
  if (!campo) return true;
  campo->setText(QString());
  campo->Foco();
  return true;
}

void CargarSubprogramasReparto(TEntradaConsulta* Subprograma, qint64 Organismo, qint64 Programa) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  // Emptied first, so the subprograms of a former programme do not remain in the list.
  a->InicializarFicheroTemporal(79);
  for (const auto& [cod, nom] : SubprogramasPrograma(Organismo, Programa))
    InsertarRegistroSqlIte(79, QString::number(cod) + QChar(0xFF) + QString(nom).remove(QChar(0xFF)));
  Subprograma->RefrescarFicherosTemporales();
}
