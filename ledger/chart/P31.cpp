#include "ledger/chart/P31.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/chart/PantallasPlan.h"
#include "listings/data/Informe.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

TF31::TF31(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("F31"));
  setWindowTitle(QStringLiteral("Listado Plan Cuentas"));
  setTag(31);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);

  raiz->addWidget(GrupoNivelesPlan(this, Grupos, Subgrupos, Cuentas, Subcuentas, Auxiliar));

  Ordenacion = new TEntrada(this, this,
                            {.Name = QStringLiteral("Ordenacion"), .Barra = 1, .TipoEntrada = TeOpciones,
                             .Tipo = Entero, .Titulo = QStringLiteral("Tipo Ordenación"), .TituloEsp = 120,
                             .Items = {QStringLiteral("Código"), QStringLiteral("Alfabético")}});
  raiz->addWidget(Ordenacion);

  GrupoSubcuentas = GrupoRangoSubcuentas(this, SubcuentaInicial, SubcuentaFinal, QStringLiteral("Subcuenta Inicial"),
                                         QStringLiteral("Subcuenta Final"), 110);
  raiz->addWidget(GrupoSubcuentas);
  raiz->addStretch();

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("Pantalla*Listado por pantalla"),
                                                QStringLiteral("Impresora*Listado por impresora")}),
                   .Construir = true,
                   .NoInicializar = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) {
    if (Funcion >= 1 && Funcion <= 5) Listar(Funcion);
  };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = 5;
  Informe1->Titulo = QStringLiteral("Plan de Cuentas");
  Informe1->Cabecera = {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{9}2{13}1{14}NOM"),
                        QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}30{9}2{13}2{14}NOM{21}1"),
                        QStringLiteral("{1}1{4}CTA{5}Cuenta{7}60{9}2{13}3{14}NOM{22}1"),
                        QStringLiteral("{1}1{4}CTAAUX{5}Auxiliar{7}90{9}2{13}39{14}NOM{26}1"),
                        QStringLiteral("{1}1{4}COD{5}Subcuenta{7}200{9}1"),
                        QStringLiteral("{1}1{4}NOM{5}Descripción{7}320{9}1")};
  // The levels printed follow the check boxes.
  EnlazarNivelesPlan(Informe1, Grupos, Subgrupos, Cuentas, Auxiliar, Subcuentas);

  resize(520, 300);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF31::PrimeraVez() {
  for (TEntrada* c : {Grupos, Subgrupos, Cuentas, Subcuentas}) c->setText(QStringLiteral("*"));
  const bool auxiliares = ParametrosActual().DigitosAuxiliar != 0;
  Auxiliar->setVisible(auxiliares);
  Auxiliar->setText(auxiliares ? QStringLiteral("*") : QString());
  Ordenacion->setValor(1);
  Grupos->Foco();
}

TCadenaFiltro TF31::FiltroSubcuentas(const QString& Desde, const QString& Hasta) {
  return FiltroRangoSubcuentas(Desde, Hasta);
}

QString TF31::OrdenListado(int Ordenacion) {
  switch (Ordenacion) {
    case 1: return QStringLiteral("GRU,SUB,CTA,COD");
    case 2: return QStringLiteral("GRU,SUB,CTA,NOM");
    default: return QString();
  }
}

void TF31::Listar(int Tipo) {
  const QString orden = OrdenListado(Ordenacion->Ve());
  try {
    Informe1->Inicializar();
    Informe1->Filtrado = FiltroSubcuentas(SubcuentaInicial->Text().trimmed(), SubcuentaFinal->Text().trimmed());
    if (orden.isEmpty()) return;
    if (Tipo == 5) Informe1->EMail = ParametrosActual().EMail;
    Informe1->Listar(Tipo, orden);
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}
