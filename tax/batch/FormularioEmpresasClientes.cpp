#include "tax/batch/FormularioEmpresasClientes.h"

#include <QWidget>
#include <algorithm>

#include "app/Aplicacion.h"
#include "app/AlturaVentanas.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

constexpr int kAltoMinimo = 560;

}  // namespace

TFormularioEmpresasClientes::TFormularioEmpresasClientes(QWidget* Propietario) : TFormulario(Propietario) {
  resize(width(), std::max(AlturaVentana(0, false), kAltoMinimo));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
}

TFormularioEmpresasClientes::~TFormularioEmpresasClientes() { CerrarTabla(); }

QStringList TFormularioEmpresasClientes::BotonesFunciones(const QList<std::pair<int, QString>>& Iconos) {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l << QString();
  for (int i = 1; i <= 16; ++i) {
    QString linea;
    for (const auto& [n, texto] : Iconos)
      if (n == i) linea = texto;
    l << linea;
  }
  return l;
}

TEntrada* TFormularioEmpresasClientes::CampoClaveOculto(const char* Nombre, const char* Campo, bool Entero,
                                                        int Longitud) {
  return new TEntrada(this, this,
                      {.Name = QString::fromLatin1(Nombre), .Barra = 1, .Field = QString::fromLatin1(Campo),
                       .Tipo = Entero ? ::Entero : Texto, .LongitudEdit = Longitud, .Visible = false});
}

void TFormularioEmpresasClientes::ConstruirMarco(const QStringList& BotonesBarra1, int Top, int Ancho, int Lineas,
                                                 const QList<TColumna>& Columnas, const QString& NombreTabla,
                                                 const QString& Definicion, const QList<TControlDatos*>& Claves,
                                                 TControlDatos* Foco) {
  FClaves = Claves;
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = Top, .Width = Ancho, .Lineas = Lineas});
  Tabla1->setColumns(Columnas);
  // The lines' bar under the grid.
  auto* sitio = new QWidget(this);
  sitio->setObjectName(QStringLiteral("SitioBarra2"));
  sitio->setGeometry(10, Tabla1->geometry().bottom() + 6, 200, 40);
  Barra2 = new TBarra(this, sitio, {.Name = QStringLiteral("Barra2")});
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Botones = BotonesFunciones({{1, QStringLiteral("Borrado*Eliminar línea")}}),
                   .Construir = true,
                   .NoInicializar = true});
  Barra2->OnFuncion = [this](QObject*, int Funcion) { Barra2Funcion(Funcion); };

  FicheroTabla = CrearTablaMemoria(NombreTabla, Definicion);
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesBarra1,
                   .Grid = Tabla1,
                   .CampoClavePrimera = Claves.value(0),
                   .CampoClaveSegunda = Claves.value(1),
                   .CampoClaveTercera = Claves.value(2),
                   .CampoFoco = Foco,
                   .Construir = true});
  Barra1->AsignarTemporalaBarra(FicheroTabla, NumFicheroTabla);
  // A row's click only names the line: its key goes into the hidden
  // fields as it is (a partner 0 included), nothing is read or edited.
  Tabla1->OnEntrada = [this](const TColumna&) { CopiarClaveFila(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) CerrarTabla();
  };
  resize(std::max(width(), Ancho + 30), height());
}

void TFormularioEmpresasClientes::CerrarTabla() {
  if (!FicheroTabla) return;
  if (Barra1) Barra1->FicheroDataSet = nullptr;
  if (TAplicacion* a = ObtenerAplicacion(); a && NumFicheroTabla != 0)
    a->CerrarFicheroClientDataSet(FicheroTabla, NumFicheroTabla);
  else
    delete FicheroTabla;
  FicheroTabla = nullptr;
  NumFicheroTabla = 0;
}

void TFormularioEmpresasClientes::CopiarClaveFila() {
  if (!FicheroTabla || !FicheroTabla->Active() || FicheroTabla->IsEmpty()) return;
  for (TControlDatos* c : FClaves)
    if (TField* f = FicheroTabla->FindField(c->Field())) c->setValor(f->Value());
}

void TFormularioEmpresasClientes::VaciarTabla() {
  if (FicheroTabla && FicheroTabla->Active()) FicheroTabla->EmptyDataSet();
}

void TFormularioEmpresasClientes::MostrarTabla() {
  if (FicheroTabla && FicheroTabla->Active()) FicheroTabla->First();
  Tabla1->Refrescar();
}

void TFormularioEmpresasClientes::Barra2Funcion(int Funcion) {
  if (Funcion != 1 || !FicheroTabla) return;
  const QString clave = ClaveLinea();
  if (clave.isEmpty()) return;
  BorrarRegistroConsulta(FicheroTabla, clave);
  // The key fields named the line just dropped.
  for (TControlDatos* c : FClaves) c->setValor(QVariant());
  MostrarTabla();
}
