import { createRoot } from 'react-dom/client';
import { BrowserRouter, NavLink, Route, Routes } from 'react-router-dom';

// The smallest page with the same stack: a router, a sidebar of links and one route.
function Layout() {
  return (
    <div style={{ display: 'flex' }}>
      <aside>
        <nav>
          <NavLink to="/">Dashboard</NavLink>
          <NavLink to="/other">Other</NavLink>
        </nav>
        <button type="button">Sign Out</button>
      </aside>
      <main>
        <Routes>
          <Route path="*" element={<h1>Dashboard</h1>} />
        </Routes>
      </main>
    </div>
  );
}

createRoot(document.getElementById('root')!).render(
  <BrowserRouter>
    <Layout />
  </BrowserRouter>,
);
