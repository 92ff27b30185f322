#include "recordbar/ManejadoresPantalla.h"

#include "recordbar/BotonesBarra.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>

#include "app/Aplicacion.h"
#include "app/MenuAcceso.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "platform/db/ConjuntoDatos.h"
#include "recordbar/Barra.h"
#include "controls/VentanaPantalla.h"

int NumeroPantallaFormulario(const QString& Nombre) {
  bool ok = false;
  const int n = Nombre.mid(1).toInt(&ok);
  return ok ? n : 0;
}

void DesmarcarOpcionMenu(TMenuAcceso& Menu, int Numero) {
  for (int i = 0; i < Menu.Raiz.Count(); ++i) {
    TElementoMenu* arriba = Menu.Raiz.Items(i);
    for (int j = 0; j < arriba->Count(); ++j) {
      TElementoMenu* item = arriba->Items(j);
      if (item->Count() > 0) {
        for (int k = 0; k < item->Count(); ++k)
          if (item->Items(k)->Tag == Numero) {
            item->Items(k)->Checked = false;
            break;
          }
      } else if (item->Tag == Numero) {
        item->Checked = false;
        break;
      }
    }
  }
}

int IzquierdaCentrada(int AnchoPantalla, int Ancho) { return (AnchoPantalla - Ancho) / 2; }

namespace {
QList<TBarra*> Barras(const TFormulario& f) {
  QList<TBarra*> r;
  for (TComponente* c : f.Components())
    if (auto* b = dynamic_cast<TBarra*>(c)) r << b;
  return r;
}
}  // namespace

void MostrarVentana(QObject* Sender) {
  auto* f = qobject_cast<TFormulario*>(Sender);
  if (!f) return;
  QPointer<TFormulario> vivo(f);
  if (TAplicacion* app = ObtenerAplicacion()) app->PintarCampos(f);
  for (TBarra* b : Barras(*f)) {
    if (!b->Aplicacion())
      MensajeAviso(QStringLiteral("Propiedad Aplicacion no asignada en Barra ") + QString::number(b->Tag()), QString());
    if (b->TipoBarra() != TbMaestro || b->NoInicializar() || b->Fichero() == 0) continue;
    b->setEstaLeyendo(false);
    try {
      b->Inicializar(false, false);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje(), QString());
    } catch (const EDatabaseError& e) {
      MensajeAviso(e.Mensaje, QString());
    }
    if (!vivo) return;
    if (QTabWidget* c = b->Cuaderno()) {
      {
        // The page change runs once, with the screen as sender.
        const QSignalBlocker silencio(c);
        c->setCurrentIndex(0);
      }
      b->CambiodePagina(f);
    }
  }
  QWidget* ventana = VentanaDePantalla(f) ? static_cast<QWidget*>(VentanaDePantalla(f)) : f;
  const QScreen* pantalla = ventana->screen();
  const int ancho = pantalla ? pantalla->geometry().width() : 0;
  ventana->move(IzquierdaCentrada(ancho, ventana->width()), 2);
}

namespace {

// A bar that saves a record: by its own save button, or, on a file, by a
// save button of its row that the screen's function handler runs (such
// bars name no built-in save button).
bool BarraQueGraba(const TBarra& Barra) {
  if (Barra.BotonGrabar != 0) return true;
  if (Barra.Fichero() == 0 || Barra.GrabacionProhibida() || Barra.BarraConsulta) return false;
  const QStringList botones = Barra.Botones();
  for (int i = 1; i <= 16; ++i)
    if (DescripcionBoton(botones, i, false).Icono == QLatin1String("Diskette")) return true;
  return false;
}

}  // namespace

void ConfirmarCierreVentana(QObject* Sender, TCloseAction& Action) {
  auto* f = qobject_cast<TFormulario*>(Sender);
  if (!f) return;
  const QList<TBarra*> barras = Barras(*f);
  for (TBarra* b : barras) {
    if (b->TipoBarra() != TbMaestro || !BarraQueGraba(*b) || !b->HayModificacion()) continue;
    if (!Confirmar(QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación"),
                   QStringLiteral("Confirme si desea cerrar la ventana"), false)) {
      // "No" keeps the screen open and working.
      Action = caNone;
      return;
    }
  }
  const int numero = NumeroPantallaFormulario(f->objectName());
  if (TAplicacion* app = ObtenerAplicacion(); app && app->MenuAcceso) DesmarcarOpcionMenu(*app->MenuAcceso, numero);
  for (TBarra* b : barras)
    if (b->TipoBarra() == TbMaestro) b->Cerrar();
  Action = caFree;
}

void OcultarBarraSinRegistro(TBarra* Barra, QWidget* Dialogo, bool& Reducido) {
  const bool nuevo = Barra->Insertar;
  Barra->setVisible(!nuevo);
  if (!nuevo) return;
  Barra->DesactivarIcono(1);
  if (!Reducido) Dialogo->resize(Dialogo->width(), Dialogo->height() - 39);
  Reducido = true;
}
