#include "platform/scan/Escaneo.h"

#include <QLibrary>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/scan/InterfazSane.h"

namespace {

TAperturaDispositivoEscaneo& Apertura() {
  static TAperturaDispositivoEscaneo a;
  return a;
}

TEscanerPaginas& Escaner() {
  static TEscanerPaginas e;
  return e;
}

// The frame read as packed rows: 8-bit grey or RGB, 1-bit line art as grey.
TPaginaEscaneada Pagina(const TParametrosSane& p, const std::vector<unsigned char>& datos) {
  TPaginaEscaneada r;
  const int lineas = p.lines > 0 ? p.lines : (p.bytes_per_line > 0 ? int(datos.size()) / p.bytes_per_line : 0);
  if (lineas <= 0 || p.pixels_per_line <= 0 || (p.format != 0 && p.format != 1)) return r;
  if (!(p.depth == 8 || (p.depth == 1 && p.format == 0))) return r;
  const int canales = p.format == 1 ? 3 : 1;
  const int ancho = p.pixels_per_line * canales;
  r.Pixeles.reserve(ancho * lineas);
  int y = 0;
  for (; y < lineas; ++y) {
    const std::size_t inicio = std::size_t(y) * std::size_t(p.bytes_per_line);
    if (inicio + std::size_t(p.bytes_per_line) > datos.size()) break;
    const unsigned char* fila = datos.data() + inicio;
    if (p.depth == 8)
      r.Pixeles.append(reinterpret_cast<const char*>(fila), std::min(ancho, p.bytes_per_line));
    else
      for (int x = 0; x < p.pixels_per_line; ++x) r.Pixeles.append((fila[x / 8] & (0x80 >> (x % 8))) ? char(0) : char(255));
  }
  r.Ancho = p.pixels_per_line;
  r.Alto = y;
  r.Color = canales == 3;
  return r;
}

// A SANE device, opened; closed with the library when it goes.
class TDispositivoSaneAbierto final : public TDispositivoEscaneo {
 public:
  TDispositivoSaneAbierto() : biblioteca(QStringLiteral("sane"), 1) {}
  ~TDispositivoSaneAbierto() override {
    if (h) {
      cancelar(h);
      cerrar(h);
    }
    if (iniciada) terminar();
  }

  TResultadoEscaneo::TEstado Abrir(int NumeroFuente) {
    if (!biblioteca.load()) return TResultadoEscaneo::SinBiblioteca;
    iniciar = reinterpret_cast<TSaneInit>(biblioteca.resolve("sane_init"));
    dispositivos = reinterpret_cast<TSaneGetDevices>(biblioteca.resolve("sane_get_devices"));
    abrir = reinterpret_cast<TSaneOpen>(biblioteca.resolve("sane_open"));
    empezar = reinterpret_cast<TSaneStart>(biblioteca.resolve("sane_start"));
    parametros = reinterpret_cast<TSaneGetParameters>(biblioteca.resolve("sane_get_parameters"));
    leer = reinterpret_cast<TSaneRead>(biblioteca.resolve("sane_read"));
    cancelar = reinterpret_cast<TSaneCancel>(biblioteca.resolve("sane_cancel"));
    cerrar = reinterpret_cast<TSaneClose>(biblioteca.resolve("sane_close"));
    terminar = reinterpret_cast<TSaneExit>(biblioteca.resolve("sane_exit"));
    descriptor = reinterpret_cast<TSaneGetOptionDescriptor>(biblioteca.resolve("sane_get_option_descriptor"));
    control = reinterpret_cast<TSaneControlOption>(biblioteca.resolve("sane_control_option"));
    if (!iniciar || !dispositivos || !abrir || !empezar || !parametros || !leer || !cancelar || !cerrar ||
        !terminar || !descriptor || !control)
      return TResultadoEscaneo::SinBiblioteca;
    int version = 0;
    if (iniciar(&version, nullptr) != kCorrecto) return TResultadoEscaneo::SinIniciar;
    iniciada = true;
    const TDispositivoSane** lista = nullptr;
    int cuantos = 0;
    if (dispositivos(&lista, 0) == kCorrecto && lista)
      while (lista[cuantos]) ++cuantos;
    TManejador manejador = nullptr;
    if (NumeroFuente < 1 || NumeroFuente > cuantos || abrir(lista[NumeroFuente - 1]->name, &manejador) != kCorrecto)
      return TResultadoEscaneo::SinFuente;
    h = manejador;
    return TResultadoEscaneo::Correcto;
  }

  TCapacidadesEscaneo Capacidades() const override {
    TCapacidadesEscaneo c;
    if (const TDescriptorSane* d = Opcion("source"); d && d->type == kTipoTexto) {
      if (d->constraint_type == kLimiteTextos && d->constraint.string_list)
        for (const char* const* t = d->constraint.string_list; *t; ++t) c.Origenes << QString::fromUtf8(*t);
      c.Origen = Texto(d);
    }
    if (const TDescriptorSane* d = Opcion("resolution"); d && (d->type == kTipoEntero || d->type == kTipoFijo)) {
      const bool fijo = d->type == kTipoFijo;
      auto valor = [fijo](int v) { return fijo ? v >> 16 : v; };
      if (d->constraint_type == kLimiteLista && d->constraint.word_list) {
        for (int i = 1; i <= d->constraint.word_list[0]; ++i) c.Resoluciones << valor(d->constraint.word_list[i]);
      } else if (d->constraint_type == kLimiteRango && d->constraint.range) {
        // A range: the usual resolutions inside it.
        const int minimo = valor(d->constraint.range->min);
        const int maximo = valor(d->constraint.range->max);
        for (int r : {75, 100, 150, 200, 300, 600, 1200})
          if (r >= minimo && r <= maximo) c.Resoluciones << r;
      }
    }
    if (const TDescriptorSane* d = Opcion("mode");
        d && d->type == kTipoTexto && d->constraint_type == kLimiteTextos && d->constraint.string_list)
      for (const char* const* t = d->constraint.string_list; *t; ++t) c.Modos << QString::fromUtf8(*t);
    const TDescriptorSane* duplex = Opcion("duplex");
    c.Duplex = (duplex && duplex->type == kTipoBool) ||
               std::any_of(c.Origenes.begin(), c.Origenes.end(),
                           [](const QString& o) { return o.contains(QLatin1String("duplex"), Qt::CaseInsensitive); });
    return c;
  }

  bool Aplicar(const TOpcionesEscaneo& O) override {
    bool correcto = true;
    QString origen = O.Origen;
    const TDescriptorSane* duplex = Opcion("duplex");
    const bool duplexBooleano = duplex && duplex->type == kTipoBool;
    if (O.Duplex && !duplexBooleano && !origen.contains(QLatin1String("duplex"), Qt::CaseInsensitive)) {
      // Both sides through the source that scans them.
      for (const QString& o : Capacidades().Origenes)
        if (o.contains(QLatin1String("duplex"), Qt::CaseInsensitive)) origen = o;
    }
    if (!origen.isEmpty()) correcto = PonerTexto("source", origen) && correcto;
    if (!O.Modo.isEmpty()) correcto = PonerTexto("mode", O.Modo) && correcto;
    if (O.Resolucion > 0) {
      int n = 0;
      if (const TDescriptorSane* d = Opcion("resolution", &n)) {
        int v = d->type == kTipoFijo ? O.Resolucion << 16 : O.Resolucion;
        correcto = control(h, n, kPoner, &v, nullptr) == kCorrecto && correcto;
      }
    }
    if (duplexBooleano) {
      int n = 0;
      Opcion("duplex", &n);
      int v = O.Duplex ? 1 : 0;
      correcto = control(h, n, kPoner, &v, nullptr) == kCorrecto && correcto;
    }
    return correcto;
  }

  THoja Leer(TPaginaEscaneada& Resultado) override {
    const int inicio = empezar(h);
    if (inicio == kSinDocumentos) return SinPapel;
    TParametrosSane p{};
    if (inicio != kCorrecto || parametros(h, &p) != kCorrecto) return Fallo;
    std::vector<unsigned char> datos;
    unsigned char bloque[32768];
    int leidos = 0;
    int estado = kCorrecto;
    while ((estado = leer(h, bloque, int(sizeof bloque), &leidos)) == kCorrecto)
      datos.insert(datos.end(), bloque, bloque + leidos);
    if (estado != kFinDatos) return Fallo;
    Resultado = Pagina(p, datos);
    return Resultado.Alto > 0 ? Hoja : Fallo;
  }

 private:
  // The active option of that name, and its number.
  const TDescriptorSane* Opcion(const char* Nombre, int* Numero = nullptr) const {
    if (!h) return nullptr;
    int cuantas = 0;
    if (control(h, 0, kLeer, &cuantas, nullptr) != kCorrecto) return nullptr;
    for (int i = 1; i < cuantas; ++i) {
      const TDescriptorSane* d = descriptor(h, i);
      if (!d || !d->name || std::strcmp(d->name, Nombre) != 0 || (d->cap & kInactiva)) continue;
      if (Numero) *Numero = i;
      return d;
    }
    return nullptr;
  }
  QString Texto(const TDescriptorSane* d) const {
    int n = 0;
    Opcion(d->name, &n);
    std::vector<char> valor(std::size_t(std::max(d->size, 1)) + 1, '\0');
    if (control(h, n, kLeer, valor.data(), nullptr) != kCorrecto) return QString();
    return QString::fromUtf8(valor.data());
  }
  bool PonerTexto(const char* Nombre, const QString& Valor) {
    int n = 0;
    const TDescriptorSane* d = Opcion(Nombre, &n);
    if (!d || d->type != kTipoTexto) return false;
    const QByteArray v = Valor.toUtf8();
    if (v.size() >= d->size) return false;
    std::vector<char> valor(std::size_t(d->size), '\0');
    std::memcpy(valor.data(), v.constData(), std::size_t(v.size()));
    return control(h, n, kPoner, valor.data(), nullptr) == kCorrecto;
  }

  QLibrary biblioteca;
  bool iniciada = false;
  TManejador h = nullptr;
  TSaneInit iniciar = nullptr;
  TSaneGetDevices dispositivos = nullptr;
  TSaneOpen abrir = nullptr;
  TSaneStart empezar = nullptr;
  TSaneGetParameters parametros = nullptr;
  TSaneRead leer = nullptr;
  TSaneCancel cancelar = nullptr;
  TSaneClose cerrar = nullptr;
  TSaneExit terminar = nullptr;
  TSaneGetOptionDescriptor descriptor = nullptr;
  TSaneControlOption control = nullptr;
};

// The pages of a scanner function installed by a caller, given out one
// after another as from a feeder.
class TDispositivoDePaginas final : public TDispositivoEscaneo {
 public:
  explicit TDispositivoDePaginas(QList<TPaginaEscaneada> Paginas) : paginas(std::move(Paginas)) {}
  TCapacidadesEscaneo Capacidades() const override {
    TCapacidadesEscaneo c;
    c.Origen = QStringLiteral("ADF");
    return c;
  }
  bool Aplicar(const TOpcionesEscaneo&) override { return true; }
  THoja Leer(TPaginaEscaneada& Pagina) override {
    if (paginas.isEmpty()) return SinPapel;
    Pagina = paginas.takeFirst();
    return Hoja;
  }

 private:
  QList<TPaginaEscaneada> paginas;
};

}  // namespace

bool EsOrigenAlimentador(const QString& Origen) {
  for (const char* t : {"adf", "feeder", "alimentador", "duplex"})
    if (Origen.contains(QLatin1String(t), Qt::CaseInsensitive)) return true;
  return false;
}

std::unique_ptr<TDispositivoEscaneo> AbrirDispositivoEscaneo(int NumeroFuente, TResultadoEscaneo::TEstado& Estado) {
  if (Apertura()) return Apertura()(NumeroFuente, Estado);
  if (Escaner()) {
    TResultadoEscaneo r = Escaner()(NumeroFuente);
    Estado = r.Estado;
    if (r.Estado != TResultadoEscaneo::Correcto) return nullptr;
    return std::make_unique<TDispositivoDePaginas>(r.Paginas);
  }
  auto d = std::make_unique<TDispositivoSaneAbierto>();
  Estado = d->Abrir(NumeroFuente);
  if (Estado != TResultadoEscaneo::Correcto) return nullptr;
  return d;
}

void EstablecerDispositivosEscaneo(TAperturaDispositivoEscaneo A) { Apertura() = std::move(A); }

TResultadoEscaneo LeerPaginasDispositivo(TDispositivoEscaneo& Dispositivo, const TOpcionesEscaneo& Opciones,
                                         const std::function<bool(int)>& Seguir) {
  TResultadoEscaneo r;
  if (!Dispositivo.Aplicar(Opciones)) {
    r.Estado = TResultadoEscaneo::Fallo;
    return r;
  }
  const TCapacidadesEscaneo c = Dispositivo.Capacidades();
  const QString origen = Opciones.Origen.isEmpty() ? c.Origen : Opciones.Origen;
  const bool alimentador = EsOrigenAlimentador(origen) || (Opciones.Duplex && c.Duplex);
  for (;;) {
    TPaginaEscaneada pagina;
    const TDispositivoEscaneo::THoja hoja = Dispositivo.Leer(pagina);
    if (hoja == TDispositivoEscaneo::SinPapel) {
      if (r.Paginas.isEmpty()) r.Estado = TResultadoEscaneo::SinPapel;
      break;
    }
    if (hoja == TDispositivoEscaneo::Fallo) {
      r.Estado = TResultadoEscaneo::Fallo;
      break;
    }
    r.Paginas << pagina;
    if (!alimentador || (Seguir && !Seguir(int(r.Paginas.size())))) break;
  }
  return r;
}

TResultadoEscaneo EscanearPaginas(int NumeroFuente) {
  TResultadoEscaneo::TEstado estado = TResultadoEscaneo::Correcto;
  std::unique_ptr<TDispositivoEscaneo> d = AbrirDispositivoEscaneo(NumeroFuente, estado);
  if (!d) {
    TResultadoEscaneo r;
    r.Estado = estado;
    return r;
  }
  return LeerPaginasDispositivo(*d, {});
}

void EstablecerEscanerPaginas(TEscanerPaginas E) { Escaner() = std::move(E); }
