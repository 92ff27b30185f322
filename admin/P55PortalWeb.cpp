/*
 * Shows six check boxes copied from screen 55's carriers when the dialog opens, and copies them
 * back on closing if no save took place. The save writes them to record 36 of file 12 and reloads
 * the parameters. The copying goes by position through the list that Marcas returns.
 */
#include "admin/P55PortalWeb.h"

#include <QGroupBox>
#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "admin/P55.h"
#include "common/Errores.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

TF55PortalWeb::TF55PortalWeb(QWidget* Propietario) : TDialogoParametros(Propietario) {
  AbrirPantallaParametros(this, QStringLiteral("F55PortalWeb"), QStringLiteral("Parametrización del Portal Web"), 330,
                          230, Barra1, Codigo);
  auto* g = new QGroupBox(QStringLiteral("Gestión Documental"), this);
  g->setGeometry(10, 45, 310, 175);
  int top = 20;
  auto marca = [&](const char* nombre, const char* titulo) {
    TEntrada* e = CrearMarcaParametros(this, g, nombre, 10, top, titulo, 220);
    top += 25;
    return e;
  };
  EmpresasWeb = marca("EmpresasWeb", "Documento de la Empresa");
  AsientosWeb = marca("AsientosWeb", "Introducción de Asientos");
  EmitidasWeb = marca("EmitidasWeb", "Facturas Expedidas");
  RecibidasWeb = marca("RecibidasWeb", "Facturas Recibidas");
  TesoreriaWeb = marca("TesoreriaWeb", "Introducción de Tesorería");
  LiquidacionesWeb = marca("LiquidacionesWeb", "Pagos a Cuenta");
  AplicarBarra(EmpresasWeb);
  Loaded();
}

QList<TEntrada*> TF55PortalWeb::Marcas() const {
  // The carrier lists in LeerOpcionesWeb and DevolverOpcionesWeb and the columns in
  // Barra1OtrosProcesos follow this order; a box inserted here must go in at the same place in all
  // three.
  return {EmpresasWeb, AsientosWeb, EmitidasWeb, RecibidasWeb, TesoreriaWeb, LiquidacionesWeb};
}

void TF55PortalWeb::showEvent(QShowEvent* Evento) {
  TFormulario::showEvent(Evento);
  // A spontaneous show comes from the window system, as when a minimised window is restored;
  // loading again then would overwrite edits not yet saved.
  if (!Evento->spontaneous()) FormActivate();
}

void TF55PortalWeb::FormActivate() {
  Codigo->setValor(1);
  Barra1->SalidaCampoClave(1, Codigo);
  LeerOpcionesWeb();
  // Cleared after the loading, so that FormClose sees only later changes.
  Barra1->setHayModificacion(false);
  SehaGrabado = false;
}

void TF55PortalWeb::LeerOpcionesWeb() {
  TF55* p = Parametros();
  if (!p) return;
  const QList<TEntrada*> origen{p->EmpresasWeb, p->AsientosWeb, p->EmitidasWeb,
                                p->RecibidasWeb, p->TesoreriaWeb, p->LiquidacionesWeb};
  const QList<TEntrada*> destino = Marcas();
  for (int i = 0; i < destino.size(); ++i) destino[i]->setValor(origen[i]->Valor());
}

void TF55PortalWeb::DevolverOpcionesWeb() {
  TF55* p = Parametros();
  if (!p) return;
  const QList<TEntrada*> destino{p->EmpresasWeb, p->AsientosWeb, p->EmitidasWeb,
                                 p->RecibidasWeb, p->TesoreriaWeb, p->LiquidacionesWeb};
  const QList<TEntrada*> origen = Marcas();
  for (int i = 0; i < origen.size(); ++i) destino[i]->setValor(origen[i]->Valor());
}

void TF55PortalWeb::Barra1OtrosProcesos() {
  QStringList valores;
  for (TEntrada* e : Marcas()) valores << e->Valor().toString();
  // The sixth value, LiquidacionesWeb, goes to REPIV2. A failed write throws before the parameters
  // are reloaded.
  if (!GrabarRegistroParametros(36,
                                {QStringLiteral("SOPIV1"), QStringLiteral("SOPIV2"), QStringLiteral("SOPIV3"),
                                 QStringLiteral("SOPIV4"), QStringLiteral("REPIV1"), QStringLiteral("REPIV2")},
                                valores))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 12"));
  LeerParametrosEmpresa();
}

void TF55PortalWeb::FormClose() {
  if (!SehaGrabado) DevolverOpcionesWeb();
  // A change made here also marks screen 55's master bar, so that the carriers' new values count
  // as pending on that screen.
  if (Barra1->HayModificacion())
    if (TF55* p = Parametros()) p->Barra1->setHayModificacion(true);
}
