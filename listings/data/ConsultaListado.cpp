#include "listings/data/ConsultaListado.h"

#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesNumeros.h"
#include "listings/data/DisenoListado.h"

namespace {
[[noreturn]] void Rechazar(const QString& motivo) { throw ErrorBaseDatos(motivo); }

int FicheroReducido(int f) { return f > 1000 ? f % 1000 : f; }

struct TUnion {
  int Fichero;
  QString Texto;
  QVariantList Valores;
};

class TConstructorListado {
 public:
  explicit TConstructorListado(const TPeticionListado& p) : pet(p) {}

  TSentenciaConsulta Construir() {
    if (pet.Diseno.size() > kMaximoLineasDiseno)
      Rechazar(QStringLiteral("El listado tiene más de %1 columnas").arg(kMaximoLineasDiseno));
    const QString& T = pet.Tabla;
    if (!EsIdentificadorSQL(T) || T.size() <= 3) Rechazar(QStringLiteral("Nombre de tabla no válido: ") + T);
    prefijo = T.left(T.size() - 3);
    tabla = Citar(T);
    m = pet.ConPrefijo ? tabla + QLatin1Char('.') : QString();

    // Selected fields, each once.
    for (const QString& linea : pet.Diseno)
      if (MarcaEntera(linea, 1) == 1) Seleccionar(ValorMarca(linea, 4));
    if (campos.isEmpty()) Rechazar(QStringLiteral("El listado no tiene campos que seleccionar"));

    // Conditions, with the joined names they use.
    QStringList condiciones;
    QVariantList valoresWhere;
    TEscritorCondicion escritor;
    escritor.Columna = [this](const QString& col) {
      return col.contains(QLatin1Char('_')) ? Enlazado(col, false) : m + Citar(col);
    };
    escritor.Texto = [this](const QString& texto) { return TextoFijo(texto); };
    for (const TCondicion& c : pet.Filtrado.Condiciones()) condiciones << c.Sql(escritor, valoresWhere);

    // Sort order.
    QStringList orden;
    for (const QString& item : pet.Indice.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      if (item.contains(QLatin1Char('_'))) {
        orden << Enlazado(item, true);
      } else {
        Seleccionar(item);
        orden << m + Citar(item);
      }
    }

    // Descriptions joined in the query.
    for (const QString& linea : pet.Diseno)
      if (pet.UnidoEnConsulta && pet.UnidoEnConsulta(linea)) UnirColumna(linea);

    QStringList lineas;
    lineas << QStringLiteral("SELECT ") + seleccion.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tabla;
    TSentenciaConsulta s;
    for (const TUnion& u : std::as_const(uniones)) {
      lineas << u.Texto;
      s.Valores << u.Valores;
    }
    if (!condiciones.isEmpty()) lineas << QStringLiteral("WHERE ") + condiciones.join(QStringLiteral(" AND "));
    if (!orden.isEmpty()) lineas << QStringLiteral("ORDER BY ") + orden.join(QLatin1Char(','));
    s.Valores << valoresWhere;
    s.SQL = lineas.join(QLatin1Char('\n'));
    return s;
  }

 private:
  QString Citar(const QString& nombre) const {
    if (!EsIdentificadorSQL(nombre)) Rechazar(QStringLiteral("Nombre de campo no válido: ") + nombre);
    return CitarIdentificador(pet.Motor, nombre);
  }

  void Seleccionar(const QString& campo) {
    // The engines compare names without case.
    if (campos.contains(campo, Qt::CaseInsensitive)) return;
    if (campos.size() >= kMaximoCamposListado)
      Rechazar(QStringLiteral("El listado tiene más de %1 campos").arg(kMaximoCamposListado));
    const QString texto = m + Citar(campo);
    campos << campo;
    seleccion << texto;
  }

  QString Tabla(int f) const { return Citar(prefijo + EnteroATexto(FicheroReducido(f), 3)); }

  // A joined name or alias counts once towards the limit.
  void RegistrarAlias(const QString& alias) {
    if (alias_.contains(alias)) return;
    if (alias_.size() >= kMaximoAliasListado)
      Rechazar(QStringLiteral("El listado tiene más de %1 campos enlazados").arg(kMaximoAliasListado));
    alias_ << alias;
  }

  // The joined column under its alias in the select list, once. A joined
  // name met first in a condition is not selected there, so a sort item
  // or a description on it still finds its column.
  void SeleccionarAlias(int f, const QString& columna) {
    const QString alias = AliasEnlazado(prefijo, f, columna);
    RegistrarAlias(alias);
    if (seleccionados.contains(alias)) return;
    seleccionados << alias;
    seleccion << Tabla(f) + QLatin1Char('.') + Citar(columna) + QStringLiteral(" AS ") + Citar(alias);
  }

  bool Unido(int f) const {
    for (const TUnion& u : uniones)
      if (u.Fichero == f) return true;
    return false;
  }

  void AnadirUnion(int f, const QString& on, const QVariantList& valores) {
    if (uniones.size() >= kMaximoFicherosListado)
      Rechazar(QStringLiteral("El listado enlaza más de %1 ficheros").arg(kMaximoFicherosListado));
    uniones.append({f, QStringLiteral("LEFT JOIN ") + Tabla(f) + QStringLiteral(" ON ") + on, valores});
  }

  QStringList Claves(int f) const { return pet.ClavesFichero ? pet.ClavesFichero(f) : QStringList(); }

  void ComprobarPrefijo(const QString& nombre) const {
    if (!pet.ConPrefijo)
      Rechazar(QStringLiteral("Sin código de empresa no se puede enlazar el fichero de ") + nombre);
  }

  // J.column of a joined name; its file is joined on the name's key parts
  // the first time it appears. Seleccion puts its alias in the select list
  // when the alias is new.
  QString Enlazado(const QString& nombre, bool seleccionar) {
    const QStringList partes = nombre.split(QLatin1Char('_'));
    if (partes.size() > kMaximoPartesEnlazado)
      Rechazar(QStringLiteral("El campo enlazado tiene más de %1 partes: ").arg(kMaximoPartesEnlazado) + nombre);
    bool ok = false;
    const int f = partes.value(1).toInt(&ok);
    if (partes.size() < 2 || !ok || f <= 0) Rechazar(QStringLiteral("Campo enlazado no válido: ") + nombre);
    ComprobarPrefijo(nombre);
    const QString columna = partes.at(0);
    const QString j = Tabla(f) + QLatin1Char('.') + Citar(columna);
    if (seleccionar)
      SeleccionarAlias(f, columna);
    else
      RegistrarAlias(AliasEnlazado(prefijo, f, columna));
    if (!Unido(f)) {
      // A name without key parts has nothing to join on.
      if (partes.size() < 3) Rechazar(QStringLiteral("Campo enlazado sin clave: ") + nombre);
      const QStringList claves = Claves(f);
      QStringList on;
      QVariantList valores;
      for (int i = 2; i < partes.size(); ++i) {
        const QString clave = claves.value(i - 2);
        if (clave.isEmpty()) Rechazar(QStringLiteral("Campo enlazado sin clave: ") + nombre);
        const QString& parte = partes.at(i);
        QString valor;
        if (parte.startsWith(QLatin1Char('0'))) {
          valor = QStringLiteral("?");
          valores << parte.mid(1);
        } else {
          valor = tabla + QLatin1Char('.') + Citar(parte);
        }
        on << Tabla(f) + QLatin1Char('.') + Citar(clave) + QLatin1Char('=') + valor;
      }
      AnadirUnion(f, on.join(QStringLiteral(" AND ")), valores);
    }
    return j;
  }

  // A fixed condition text: the listing's fields qualified, each joined
  // name after the qualifier written as its joined table's column.
  QString TextoFijo(const QString& texto) {
    if (m.isEmpty()) return texto;
    const QString prefijado = PrefijarCamposFiltro(texto, m);
    QString r;
    qsizetype desde = 0;
    while (true) {
      const qsizetype i = prefijado.indexOf(m, desde);
      if (i < 0) break;
      const qsizetype inicio = i + m.size();
      qsizetype fin = inicio;
      while (fin < prefijado.size() && !QStringLiteral("<>= ").contains(prefijado.at(fin))) ++fin;
      const QString nombre = prefijado.mid(inicio, fin - inicio);
      r += prefijado.mid(desde, i - desde);
      if (nombre.contains(QLatin1Char('_')))
        r += Enlazado(nombre, false);
      else
        r += m + nombre;
      desde = fin;
    }
    return r + prefijado.mid(desde);
  }

  // A design line whose description comes from the query.
  void UnirColumna(const QString& linea) {
    const int f = MarcaEntera(linea, 13);
    const QString c = ValorMarca(linea, 14);
    const QString campo = ValorMarca(linea, 4);
    ComprobarPrefijo(campo);
    SeleccionarAlias(f, c);
    if (Unido(f)) return;
    const QStringList claves = Claves(f);
    const QString j = Tabla(f) + QLatin1Char('.');
    const QString primera = ValorMarca(linea, 15);
    auto clave = [&](int k) {
      if (claves.size() <= k) Rechazar(QStringLiteral("Campo enlazado sin clave: ") + campo);
      return j + Citar(claves.at(k));
    };
    if (primera.isEmpty()) {
      AnadirUnion(f, m + Citar(campo) + QLatin1Char('=') + clave(0), {});
    } else if (primera.startsWith(QLatin1Char('_'))) {
      AnadirUnion(f, clave(0) + QStringLiteral("=? AND ") + m + Citar(campo) + QLatin1Char('=') + clave(1),
                  {primera.mid(1)});
    } else {
      AnadirUnion(f,
                  m + Citar(primera) + QLatin1Char('=') + clave(0) + QStringLiteral(" AND ") + m + Citar(campo) +
                      QLatin1Char('=') + clave(1),
                  {});
    }
  }

  const TPeticionListado& pet;
  QString prefijo;
  QString tabla;
  QString m;
  QStringList campos;
  QStringList seleccion;
  QStringList alias_;
  QStringList seleccionados;
  QList<TUnion> uniones;
};
}  // namespace

QString AliasEnlazado(const QString& Prefijo, int Fichero, const QString& Columna) {
  return Prefijo + EnteroATexto(FicheroReducido(Fichero), 3) + Columna;
}

TSentenciaConsulta ConstruirConsultaListado(const TPeticionListado& Peticion) {
  return TConstructorListado(Peticion).Construir();
}
