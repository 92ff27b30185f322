// Record bars over temporary data: an in-memory dataset a screen hands to
// the bar, and a SQLite working table of the local working database (its
// definition, grid query, reference fields and control binding). Also the
// switch of a bar's subaccount look-up fields to another file.

#include <QSqlDatabase>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "controls/Entrada.h"
#include "data/AccesoRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/TablaSQL.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {
// The application's working-database connection, used under its own name:
// the connection is the application's, so it is neither opened again nor
// removed here.
class TConexionTrabajo final : public TConexionBD {
 public:
  TConexionTrabajo(const QString& Nombre, QObject* Owner) : TConexionBD(mbLocal, Owner) { nombreQt = Nombre; }
  ~TConexionTrabajo() override { nombreQt.clear(); }
};

// A working table as a table object: its columns and key come from the
// table's definition, so the field kinds are those the program writes.
class TTablaTrabajo final : public TTablaSQL {
 public:
  TTablaTrabajo(const TFichero& Definicion, TConexionBD* Conexion, QObject* Owner)
      : TTablaSQL(Owner), definicion(Definicion), conexion(Conexion) {
    setTableName(Definicion.Nombre());
  }
  TConexionBD* Conexion() override { return conexion; }
  void UpdateFieldDefs() override {
    QList<TFieldDef> defs;
    for (const TCampo& c : definicion.Campos) {
      TFieldType tipo = TipoDeDato(c.TipoDato);
      if (c.TipoDato == tdMemo) tipo = ftMemo;
      if (c.TipoDato == tdBlob) tipo = ftBlob;
      defs << TFieldDef{c.Nombre, tipo, tipo == ftString ? c.Tamano : 0};
    }
    FijarDefiniciones(defs);
  }
  void UpdateIndexDefs() override { FijarCamposIndice(definicion.Claves()); }

 private:
  TFichero definicion;
  TConexionBD* conexion;
};

TField* CampoPorNombre(const QList<TField*>& Campos, const QString& Nombre) {
  for (TField* f : Campos)
    if (f && f->Name().compare(Nombre, Qt::CaseInsensitive) == 0) return f;
  return nullptr;
}

// The application's field object of that name (the last one when several
// share it); null when there is none.
TField* CampoAplicacion(const TAplicacion& a, const QString& Nombre) {
  TField* hallado = nullptr;
  for (int i = 1; i <= a.NumerodeCampos; ++i)
    if (TField* f = a.Campos[i]; f && f->Name().compare(Nombre, Qt::CaseInsensitive) == 0) hallado = f;
  return hallado;
}
}  // namespace

TConexionBD* TBarra::ConexionTemporales() {
  TAplicacion* app = Aplicacion();
  if (!app || app->ConexionTemporales.isEmpty()) return nullptr;
  if (!FConexionTemporales) {
    BaseTemporales(*app);
    FConexionTemporales = new TConexionTrabajo(app->ConexionTemporales, this);
  }
  return FConexionTemporales;
}

void TBarra::AsignarTemporalaBarra(TClientDataSet* FicheroCDS, int& NumeroAsignado) {
  TAplicacion* app = Aplicacion();
  FicheroDataSet = FicheroCDS;
  if (!app || !FicheroCDS || app->AbrirFicheroClientDataSet(FicheroCDS, NumeroAsignado)) return;
  Asignado = NumeroAsignado;
  setFichero(NumeroAsignado);
  Inicializar(false, false);
}

void TBarra::InicializarBarraTemporalSqlIte(bool EsLectura, bool NoActivarGrid) {
  (void)EsLectura;
  TAplicacion* app = Aplicacion();
  if (!app) return;
  DefinicionFichero = app->CogerFicheroTratar(FFichero, Asignado, true);
  if (TTable* principal = TablaLocalDeSlot(*app, FFicheroPrincipal)) {
    FicheroClavePrincipal = principal;
    FicheroClavePrincipal->Close();
    FicheroClavePrincipal->Open();
  }
  if (!DefinicionFichero) return;
  TConexionBD* conexion = ConexionTemporales();

  if (EsMaestro()) PrepararDetalles();

  // The reference table and its fields, before the grid: the key
  // conditions take their columns' kinds from them.
  if (!TablaReferencia) {
    TablaReferencia = new TTablaTrabajo(*DefinicionFichero, conexion, this);
    TablaReferencia->setObjectName(Name() + QStringLiteral("TablaReferencia"));
    TablaReferencia->UpdateFieldDefs();
    TablaReferencia->UpdateIndexDefs();
    FuenteReferencia = new TDataSource(this);
    FuenteReferencia->setDataSet(TablaReferencia);
    const QString prefijo = QStringLiteral("F") + EnteroATexto(FFichero, 5);
    for (const TFieldDef& d : TablaReferencia->FieldDefs()) {
      auto* campo = new TField(this);
      campo->setName(prefijo + d.Name);
      campo->setFieldName(d.Name);
      campo->setDataSet(TablaReferencia);
      CamposReferencia << campo;
    }
  }

  if (FGrid && EsMaestro()) {
    PrepararGrid(FGrid, FGrid->Multiseleccion());
    if (!DataSourcePrincipal) DataSourcePrincipal = new TDataSource(this);
    if (!QueryGridFiredac) {
      QueryGridFiredac = new TConsultaSQL(this);
      QueryGridFiredac->setObjectName(Name() + QStringLiteral("QueryGrid"));
    }
    QueryGridFiredac->Conexion = conexion;
    QueryComun = QueryGridFiredac;
    DataSourcePrincipal->setDataSet(QueryGridFiredac);
    FGrid->setDataSource(DataSourcePrincipal);
  }

  // The controls bound to the reference fields.
  if (Owner()) {
    const QString prefijo = QStringLiteral("F") + EnteroATexto(FFichero, 5);
    for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag())) {
      switch (c->ClaseControl()) {
        case ccEntrada:
        case ccRuta:
        case ccIban:
        case ccMemoria:
          TotalClaves = std::max(TotalClaves, c->NumerodeClave);
          c->CampoFichero = c->Field().isEmpty() ? nullptr : CampoPorNombre(CamposReferencia, prefijo + c->Field());
          break;
        case ccEntradaConsulta:
          // The look-up opens its own file (a system table through the
          // application's in-memory copy) and binds its look-up columns.
          if (auto* consulta = dynamic_cast<TEntradaConsulta*>(c)) {
            consulta->RefrescarFicherosTemporales();
            consulta->CampoFichero =
                c->Field().isEmpty() ? nullptr : CampoPorNombre(CamposReferencia, prefijo + c->Field());
          }
          break;
        default:
          break;
      }
    }
  }

  // The grid: a composite key opens on a blank first key, so it stays
  // empty until key 1 is typed.
  if (QueryGridFiredac && FGrid && EsMaestro()) {
    TConsultaGrid consulta = ConsultaGridTemporal(0);
    if (CampoClave(2)) {
      TControlDatos* k1 = CampoClave(1);
      QString columna = k1 ? k1->Field() : QString();
      if (columna.isEmpty()) columna = DefinicionFichero->Claves().value(0);
      if (auto* e = dynamic_cast<TEntrada*>(k1)) {
        if (e->Tipo() == Texto)
          consulta.Condiciones << TCondicionGrid{columna, QString()};
        else if (e->Tipo() == Entero)
          consulta.Condiciones << TCondicionGrid{columna, qlonglong(0)};
      } else if (auto* ec = dynamic_cast<TEntradaConsulta*>(k1)) {
        if (ec->Tipo() == ecTexto || ec->Tipo() == ecNIF)
          consulta.Condiciones << TCondicionGrid{columna, QString()};
        else if (ec->Tipo() == ecEntero)
          consulta.Condiciones << TCondicionGrid{columna, qlonglong(0)};
      }
    }
    AbrirConsultaGrid(consulta, NoActivarGrid);
  }

  EnlazarSalidasDetalle();
}

void TBarra::SituarTablaReferencia(const QVariantList& Claves) {
  if (!TablaReferencia || !DefinicionFichero) return;
  const QStringList claves = DefinicionFichero->Claves().mid(0, Claves.size());
  if (claves.isEmpty()) return;
  QVariantList valores;
  for (int i = 0; i < claves.size(); ++i)
    valores << ClaveParaDato(Claves.at(i), DefinicionFichero->GetCampo(claves.at(i)).TipoDato);
  // Closed and opened again: the rows written since are seen.
  TablaReferencia->Close();
  TablaReferencia->Open();
  if (claves.size() == 1)
    TablaReferencia->Locate(claves.first(), valores.first());
  else
    TablaReferencia->Locate(claves.join(QLatin1Char(';')), QVariant(valores));
}

TConsultaGrid TBarra::ConsultaGridTemporal(int NumeroClaves) {
  if (!DefinicionFichero)
    throw ErrorBaseDatos(QStringLiteral("Fichero de la barra no abierto: ") + QString::number(FFichero));
  TConsultaGrid q;
  q.Tabla = DefinicionFichero->Nombre();
  if (FGrid)
    for (const TColumna& c : FGrid->Columns())
      if (!c.FieldName.isEmpty() && !q.Columnas.contains(c.FieldName, Qt::CaseInsensitive)) q.Columnas << c.FieldName;
  // A grid without columns shows every column of the table.
  if (q.Columnas.isEmpty())
    for (const TCampo& c : DefinicionFichero->Campos) q.Columnas << c.Nombre;
  for (const QString& k : DefinicionFichero->Claves())
    if (!q.Columnas.contains(k, Qt::CaseInsensitive)) q.Columnas << k;
  if (FGrid && FGrid->NumeroColumnas() > 0) {
    const int i = std::clamp(FGrid->ColumnaOrdenacion(), 0, FGrid->NumeroColumnas() - 1);
    q.Orden = TOrdenGrid{FGrid->Columna(i).FieldName, 0, FGrid->Descendente()};
  }
  for (int i = 1; i <= NumeroClaves && i <= 6; ++i) {
    bool hay = false;
    const TCondicionGrid c = CondicionClave(i, hay);
    if (hay) q.Condiciones << c;
  }
  return q;
}

void TBarra::CambiarCamposSubcuenta(int NumeroFichero) {
  TAplicacion* app = Aplicacion();
  if (!Owner() || !app) return;
  const QString f = QStringLiteral("F");
  const QString prefijoBarra = f + EnteroATexto(FFichero, 5);
  const QString prefijo = f + EnteroATexto(NumeroFichero, 5);
  for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag())) {
    auto* e = dynamic_cast<TEntradaConsulta*>(c);
    if (!e || !e->CampoSubcuenta) continue;
    // "*" in NOACT marks an inactive subaccount.
    if (NumeroFichero == 5 || NumeroFichero == 415) e->SQLGrid << TCondicion("(NOACT<>'*' OR NOACT IS NULL)"_sql);
    e->FicheroSalida = NumeroFichero;
    e->PrimeraPasada = false;
    e->AbrirFicheroSalida(*app);
    auto enlazar = [&](TField*& Campo, const QString& Nombre) {
      if (TField* hallado = CampoAplicacion(*app, Nombre)) Campo = hallado;
    };
    if (!e->Field().isEmpty()) enlazar(e->CampoFichero, prefijoBarra + e->Field());
    if (!e->CampoEntrada1.isEmpty()) enlazar(e->CampoEntradaPrimera, prefijo + e->CampoEntrada1);
    if (!e->CampoEntrada2.isEmpty()) enlazar(e->CampoEntradaSegunda, prefijo + e->CampoEntrada2);
    if (!e->CampoSalida1.isEmpty()) enlazar(e->CampoSalida, prefijo + e->CampoSalida1);
  }
}
