// The record bar's grid query on each engine, the extra condition of the
// grid, the previous and next record, and the cancelling of an edit.

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "controls/Entrada.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/TablaSQL.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {
TClaseClaveGrid ClaseDeTipo(TFieldType Tipo) {
  switch (Tipo) {
    case ftString: return ckTexto;
    case ftInteger: return ckEntero;
    case ftFloat: return ckReal;
    default: return ckOtra;
  }
}
}  // namespace

TConsultaSQL* TBarra::ConsultaMotor() const {
  switch (Motor) {
    case TMotorFichero::Firebird: return QueryGridIB;
    case TMotorFichero::Local: return QueryGrid;
    case TMotorFichero::SQLServer: return QueryGridSQL;
    case TMotorFichero::Temporal: return QueryGridFiredac;
    default: return nullptr;
  }
}

TConexionBD* TBarra::ConexionGrid() const {
  TConsultaSQL* q = ConsultaMotor();
  return q ? q->Conexion : nullptr;
}

void TBarra::CrearConsultaGrid(bool NoActivarGrid) {
  TAplicacion* app = Aplicacion();
  PrepararGrid(FGrid, FGrid->Multiseleccion());
  if (!DataSourcePrincipal) DataSourcePrincipal = new TDataSource(this);
  if (FicheroDataSet || Motor == TMotorFichero::Sistema) {
    // A dataset bar, or a system table held in memory: the grid shows the
    // dataset itself.
    TDataSet* ds = FicheroDataSet ? static_cast<TDataSet*>(FicheroDataSet) : app ? AccesoBarra().Conjunto : nullptr;
    QueryComun = ds;
    DataSourcePrincipal->setDataSet(ds);
    FGrid->setDataSource(DataSourcePrincipal);
    return;
  }
  if (!app) return;

  // Columns of system tables look their text up by themselves.
  QStringList campos;
  QList<TColumna> columnas = FGrid->Columns();
  for (const TColumna& c : columnas) campos << c.FieldName;
  QString formato = FGrid->Columnas();
  if (ColumnasTablasSistema(campos, formato)) {
    for (int i = 0; i < columnas.size(); ++i) columnas[i].FieldName = campos.at(i);
    FGrid->setColumns(columnas);
    FGrid->setColumnas(formato);
  }

  TConsultaSQL* q = nullptr;
  const TAccesoFichero acceso = AccesoBarra();
  switch (Motor) {
    case TMotorFichero::Local:
      if (!FicherodeAcceso) return;
      QueryGrid = new TConsultaSQL(this);
      QueryGrid->Conexion = FicherodeAcceso->Conexion();
      q = QueryGrid;
      break;
    case TMotorFichero::Firebird:
      QueryGridIB = new TIBQuery(this);
      QueryGridIB->Conexion = acceso.Conexion;
      q = QueryGridIB;
      break;
    case TMotorFichero::SQLServer:
      QueryGridSQL = new TMSQuery(this);
      QueryGridSQL->Conexion = acceso.Conexion;
      q = QueryGridSQL;
      break;
    default:
      return;
  }
  q->setObjectName(Name() + QStringLiteral("QueryGrid"));

  TConsultaGrid consulta = ConstruirConsultaGridBarra(0);
  // A composite key opens on a blank first key: an empty grid until it is
  // typed.
  if (CampoClave(2)) {
    if (auto* e = dynamic_cast<TEntrada*>(CampoClave(1))) {
      QString columna = e->Field();
      if (columna.isEmpty()) columna = app->Claves[Asignado].section(QLatin1Char(';'), 0, 0);
      if (e->Tipo() == Texto)
        consulta.Condiciones << TCondicionGrid{columna, QString()};
      else if (e->Tipo() == Entero)
        consulta.Condiciones << TCondicionGrid{columna, qlonglong(0)};
    } else if (auto* ec = dynamic_cast<TEntradaConsulta*>(CampoClave(1))) {
      QString columna = ec->Field();
      if (columna.isEmpty()) columna = app->Claves[Asignado].section(QLatin1Char(';'), 0, 0);
      if (ec->Tipo() == ecTexto || ec->Tipo() == ecNIF)
        consulta.Condiciones << TCondicionGrid{columna, QString()};
      else if (ec->Tipo() == ecEntero)
        consulta.Condiciones << TCondicionGrid{columna, qlonglong(0)};
    }
  }
  QueryComun = q;
  DataSourcePrincipal->setDataSet(q);
  FGrid->setDataSource(DataSourcePrincipal);
  AbrirConsultaGrid(consulta, NoActivarGrid);
}

TCondicionGrid TBarra::CondicionClave(int Numero, bool& Hay) const {
  Hay = false;
  TControlDatos* c = CampoClave(Numero);
  if (!c) return {};
  QString columna;
  TFieldType tipo = ftUnknown;
  if (c->CampoFichero) {
    columna = c->CampoFichero->FieldName();
    tipo = c->CampoFichero->DataType();
  } else {
    columna = c->Field();
    TDataSet* t = FicherodeAcceso ? static_cast<TDataSet*>(FicherodeAcceso)
                  : FicherodeAccesoIB ? static_cast<TDataSet*>(FicherodeAccesoIB)
                                      : static_cast<TDataSet*>(FicherodeAccesoSQL);
    if (t)
      for (const TFieldDef& d : t->FieldDefs())
        if (d.Name.compare(columna, Qt::CaseInsensitive) == 0) tipo = d.DataType;
  }
  const QVariant valor = ValorCondicionGrid(c->Valor(), ClaseDeTipo(tipo));
  if (columna.isEmpty() || !valor.isValid()) return {};
  Hay = true;
  return {columna, valor};
}

TConsultaGrid TBarra::ConstruirConsultaGridBarra(int NumeroClaves) {
  TAplicacion* app = Aplicacion();
  if (!app) throw ErrorBaseDatos(QStringLiteral("Propiedad Aplicacion no asignada en Barra ") + QString::number(Tag()));
  if (Motor == TMotorFichero::Temporal && !FicheroDataSet) return ConsultaGridTemporal(NumeroClaves);
  TTablaSQL* tabla = FicherodeAcceso ? static_cast<TTablaSQL*>(FicherodeAcceso)
                     : FicherodeAccesoIB ? static_cast<TTablaSQL*>(FicherodeAccesoIB)
                                         : static_cast<TTablaSQL*>(FicherodeAccesoSQL);
  if (!tabla) throw ErrorBaseDatos(QStringLiteral("Fichero de la barra no abierto: ") + QString::number(FFichero));

  TDatosConsultaGrid d;
  d.Tabla = tabla->TableName();
  if (Asignado >= 1 && Asignado <= 300) d.ClavesTabla = app->Claves[Asignado].split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (FGrid) {
    for (const TColumna& c : FGrid->Columns()) d.CamposGrid << c.FieldName;
    d.ColumnaOrdenacion = FGrid->ColumnaOrdenacion();
    d.Descendente = FGrid->Descendente();
  }
  // A grid without columns shows every field of the file.
  if (d.CamposGrid.isEmpty())
    for (const TFieldDef& f : tabla->FieldDefs()) d.CamposGrid << f.Name;
  d.FicheroEnlazado = [app](int Fichero, QString& Tabla, QStringList& Claves) {
    if (Fichero < 1 || Fichero > 999) return false;
    int slot = 0;
    if (app->AbrirFicheroAplicacion(Fichero, slot) || slot < 1 || slot > 300 || app->IndiceFic[slot] != Fichero)
      return false;
    Tabla = app->BDatos + EnteroATexto(Fichero, 3);
    Claves = app->Claves[slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return !Claves.isEmpty();
  };
  TFormulario* formulario = Owner();
  d.ValorControl = [formulario](const QString& Nombre) {
    auto* c = formulario ? dynamic_cast<TControlDatos*>(formulario->FindComponent(Nombre)) : nullptr;
    return c ? c->Valor() : QVariant();
  };
  TConsultaGrid q = ConstruirConsultaGrid(d);
  for (int i = 1; i <= NumeroClaves && i <= 6; ++i) {
    bool hay = false;
    const TCondicionGrid c = CondicionClave(i, hay);
    if (hay) q.Condiciones << c;
  }
  return q;
}

TSentenciaGrid TBarra::SentenciaGrid(const TConsultaGrid& Consulta) const {
  TConexionBD* c = ConexionGrid();
  if (!c) return Consulta.Sentencia(CitaEstandar);
  return Consulta.Sentencia([c](const QString& Nombre) { return c->CitarIdentificador(Nombre); });
}

void TBarra::AbrirConsultaGrid(const TConsultaGrid& Consulta, bool NoActivar) {
  TConsultaSQL* q = ConsultaMotor();
  if (!q) return;
  const TSentenciaGrid s = SentenciaGrid(Consulta);
  ConsultaGrid = Consulta;
  q->Close();
  q->SQL = s.SQL;
  q->Params = s.Valores;
  if (!NoActivar) q->Open();
  if (FGrid) FGrid->Refrescar();
}

bool TBarra::AcotarFicheroPrimera() {
  if (FGrid && Motor != TMotorFichero::Sistema && !CampoClave(3))
    AbrirConsultaGrid(ConstruirConsultaGridBarra(TodosRegistros ? 0 : 1));
  if (!FicheroClavePrincipal || !CampoClave(1)) return true;
  const QStringList indice = FicheroClavePrincipal->IndexFieldList();
  if (indice.isEmpty()) return false;
  return FicheroClavePrincipal->Locate(indice.first(), CampoClave(1)->Valor());
}

void TBarra::AcotarFicheroSegunda() {
  if (FGrid && Motor != TMotorFichero::Sistema) AbrirConsultaGrid(ConstruirConsultaGridBarra(2));
}

void TBarra::AcotarFicheroTercera() {
  if (FGrid && Motor != TMotorFichero::Sistema) AbrirConsultaGrid(ConstruirConsultaGridBarra(3));
}

void TBarra::ActualizarGrid() {
  if (!FGrid) return;
  // A dataset bar's grid shows the dataset: its rows read again, unless a
  // row is being edited.
  if (FicheroDataSet) {
    if (FicheroDataSet->State() == dsBrowse || !FicheroDataSet->Active()) FGrid->Refrescar();
    return;
  }
  if (Motor == TMotorFichero::Sistema || !ConsultaMotor()) return;
  const int claves = FVisualizarTodos || TotalClaves < 2 ? 0 : std::min(TotalClaves - 1, 4);
  AbrirConsultaGrid(ConstruirConsultaGridBarra(claves));
}

void TBarra::AnadirFiltroTabla(TTextoSQL Filtro) {
  const TCondicion c(Filtro);
  const bool vacio = c.Texto().isEmpty();
  AnadirFiltro(vacio ? TFiltroGrid{} : TFiltroGrid{c.Texto(), {}}, vacio ? TCadenaFiltro() : TCadenaFiltro(c));
}

void TBarra::AnadirFiltroTabla(TTextoSQL Fragmento, const QVariantList& Valores) {
  const TCondicion c(Fragmento, Valores);
  const bool vacio = c.Texto().isEmpty();
  AnadirFiltro(vacio ? TFiltroGrid{} : TFiltroGrid{c.Texto(), c.ValoresTexto()},
               vacio ? TCadenaFiltro() : TCadenaFiltro(c));
}

void TBarra::AnadirFiltroTabla(const TCondicion& Filtro) {
  QVariantList valores;
  const QString texto = Filtro.Sql(EscritorLiteral(), valores);
  AnadirFiltro(texto.isEmpty() ? TFiltroGrid{} : TFiltroGrid{texto, valores},
               texto.isEmpty() ? TCadenaFiltro() : TCadenaFiltro(Filtro));
}

void TBarra::AnadirFiltro(const TFiltroGrid& Filtro, const TCadenaFiltro& Conjunto) {
  if (FicheroDataSet) {
    FiltrarConjunto(FicheroDataSet, Conjunto);
    FicheroDataSet->First();
    if (FGrid) FGrid->Refrescar();
  } else if (Motor != TMotorFichero::Sistema && ConsultaMotor() && !ConsultaGrid.Vacia()) {
    TConsultaGrid q = ConsultaGrid;
    q.Filtro = Filtro;
    AbrirConsultaGrid(q);
  }
  // The grid fills its panel: a new layout and a repaint.
  if (FGrid) {
    FGrid->updateGeometry();
    FGrid->viewport()->update();
  }
}

void TBarra::MoverRegistro(bool Siguiente) {
  TTable* t = FicherodeAcceso;
  TControlDatos* clave = CampoClave(1);
  if (Motor != TMotorFichero::Local || !t || !t->Active() || !clave) return;
  if (Siguiente) {
    t->Next();
    if (t->Eof()) return;
  } else {
    if (t->Eof())
      t->Last();
    else
      t->Prior();
    if (t->Bof() || t->IsEmpty()) return;
  }
  const QString campo = clave->CampoFichero ? clave->CampoFichero->FieldName() : clave->Field();
  clave->setValor(t->FieldByName(campo)->Value());
  SalidaCampoClave(1, this);
}

void TBarra::RegistroAnterior() { MoverRegistro(false); }

void TBarra::RegistroSiguiente() { MoverRegistro(true); }

void TBarra::Cerrar() {
  if (FicheroDataSet) return;
  for (TDataSet* t : {static_cast<TDataSet*>(FicherodeAcceso), static_cast<TDataSet*>(FicherodeAccesoIB),
                      static_cast<TDataSet*>(FicherodeAccesoSQL)})
    if (t && (t->State() == dsEdit || t->State() == dsInsert)) t->Cancel();
}
